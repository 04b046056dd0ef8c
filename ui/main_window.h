// The program's one main window.
#pragma once

#include <QMainWindow>

#include "core/settings.h"

namespace tavli {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(Settings& settings, QWidget* parent = nullptr);

 private:
  void Retitle();

  Settings& settings_;
};

}  // namespace tavli
