#include <QApplication>

#include "core/settings.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tavli::Settings settings;
  tavli::MainWindow window(settings);
  window.show();
  return app.exec();
}
