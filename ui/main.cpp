#include <QApplication>
#include <QStandardPaths>

#include "players/data_folder.h"
#include "state/settings.h"
#include "ui/main_window.h"

namespace {

// The logs and the settings file: in the program's folder when files can be
// written there, as a portable install keeps them; otherwise in the user's
// data folder.
std::filesystem::path DataFolder() {
  return tavli::ChooseDataFolder(
      QCoreApplication::applicationDirPath().toStdString(),
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Tavli");
  QCoreApplication::setApplicationName("Tavli");
  tavli::Settings settings;
  tavli::MainWindow window(settings, DataFolder());
  window.show();
  window.activateWindow();
  return app.exec();
}
