#include "ui/qt_screen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "ui/pictures.h"

namespace tavli {

namespace {

QMessageBox::Icon BoxIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

QtScreen::QtScreen(Window window, Options options)
    : window_(std::move(window)),
      responder_(std::move(options.responder)),
      pacing_(options.pacing),
      refreshing_(std::move(options.refreshing)) {
  if (!options.sound) sound_.Silence();
}

Answer QtScreen::ShowMessage(const Message& message) {
  // The box may come in the middle of a throw: show the dice behind it.
  if (window_.showTableView) window_.showTableView();
  if (responder_) return responder_(message);
  QMessageBox box(BoxIcon(message.icon), FromUtf8(message.title), FromUtf8(message.text), QMessageBox::NoButton,
                  window_.widget);
  if (message.buttons == Buttons::Ok) {
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
  }
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(message.defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtScreen::SetMessageLine(const std::string& text) {
  if (window_.setMessageLine) window_.setMessageLine(FromUtf8(text));
}

// Without an audio output a sound to be waited for still takes its time, so
// the computer's steps and the dice keep their pace.
void QtScreen::PlaySound(std::string_view resourceName, SoundMode mode) {
  const QString file = ResFile(std::string(resourceName));
  const bool wait = mode == SoundMode::Wait;
  if (!sound_.Play(file, wait) && wait) Pause(std::chrono::milliseconds(SoundPlayer::LengthMs(file)));
}

void QtScreen::Redraw() {
  if (window_.drawBoard) window_.drawBoard();
}

// Paints the parts waiting to be painted now, inside a handler that runs on;
// no other event is handled meanwhile.
void QtScreen::Refresh() {
  if (refreshing_) refreshing_();
  if (window_.showTableView) window_.showTableView();
  if (window_.widget) QCoreApplication::sendPostedEvents(window_.widget->window(), QEvent::UpdateRequest);
}

void QtScreen::Beep() { QApplication::beep(); }

void QtScreen::Pause(std::chrono::milliseconds length) {
  if (!pacing_ || length.count() <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(length, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::chrono::system_clock::time_point QtScreen::Now() { return std::chrono::system_clock::now(); }

bool IsSafeLink(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid()) return false;
  if (scheme == "mailto") return !url.path().isEmpty();
  return (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool QtScreen::OpenLink(const QString& address) {
  return IsSafeLink(address) && QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace tavli
