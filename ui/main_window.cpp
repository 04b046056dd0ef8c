#include "ui/main_window.h"

#include "persona/string_table.h"

namespace tavli {

namespace {
// The window keeps one size: 11385 x 9030 twips at 15 twips a pixel.
constexpr int kWindowWidth = 759;
constexpr int kWindowHeight = 602;
}  // namespace

MainWindow::MainWindow(Settings& settings, QWidget* parent)
    : QMainWindow(parent), settings_(settings) {
  setFixedSize(kWindowWidth, kWindowHeight);
  Retitle();
}

void MainWindow::Retitle() {
  setWindowTitle(QString::fromStdString(Text(settings_.LangBase, 34)));
}

}  // namespace tavli
