#include "ui/lang_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/screen.h"
#include "persona/fixed_texts.h"

namespace tavli {

LangWindow::LangWindow(Screen& screen, Settings& settings, std::function<void()> retitle, QWidget* parent)
    : QDialog(parent), screen_(screen), settings_(settings), retitle_(std::move(retitle)) {
  setObjectName("Lang");
  setWindowTitle(QString::fromUtf8(kLangWindowCaption));
  auto* frame = new QGroupBox(QString::fromUtf8(kLangWindowCaption), this);
  greek_ = new QPushButton(QString::fromUtf8(kLangGreekButton), frame);
  english_ = new QPushButton(QString::fromUtf8(kLangEnglishButton), frame);
  menusInEnglish_ = new QCheckBox(QString::fromUtf8(kLangMixedCheckBox), frame);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(greek_);
  buttons->addWidget(english_);
  auto* inFrame = new QVBoxLayout(frame);
  inFrame->addLayout(buttons);
  inFrame->addWidget(menusInEnglish_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(greek_, &QPushButton::clicked, this, &LangWindow::ChooseGreek);
  connect(english_, &QPushButton::clicked, this, &LangWindow::ChooseEnglish);
}

void LangWindow::ChooseGreek() {
  if (screen_.ShowMessage({kGreekTestQuestion, kGreekTestTitle, Icon::Question, Buttons::YesNo, Answer::Yes}) !=
      Answer::Yes)
    return;
  // Greek texts with English menus: only the retitling runs in English.
  settings_.LangChoice = menusInEnglish_->isChecked() ? kLangGreekEnglishMenus : kLangGreek;
  settings_.LangBase = settings_.LangChoice == kLangGreekEnglishMenus ? kEnglishBase : kGreekBase;
  retitle_();
  settings_.LangBase = kGreekBase;
  accept();
}

void LangWindow::ChooseEnglish() {
  if (screen_.ShowMessage({kEnglishTestQuestion, kEnglishTestTitle, Icon::Question, Buttons::YesNo, Answer::Yes}) !=
      Answer::Yes)
    return;
  settings_.LangChoice = kLangEnglish;
  settings_.LangBase = kEnglishBase;
  retitle_();
  accept();
}

}  // namespace tavli
