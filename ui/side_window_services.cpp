#include "ui/side_window_services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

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

}  // namespace

Ask MessageBoxAsk(QWidget* parent) {
  return [parent](const Message& message) {
    QMessageBox box(BoxIcon(message.icon), Qs(message.title), Qs(message.text),
                    QMessageBox::NoButton, parent);
    if (message.buttons == Buttons::Ok) {
      box.setStandardButtons(QMessageBox::Ok);
      box.exec();
      return Answer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(message.defaultAnswer == Answer::Yes ? QMessageBox::Yes
                                                              : QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
  };
}

bool IsOpenableAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto");
}

bool OpenAddress(const QString& address) {
  return IsOpenableAddress(address) && QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

}  // namespace tavli
