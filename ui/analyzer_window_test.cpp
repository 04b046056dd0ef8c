#include "ui/analyzer_window.h"

#include <QGroupBox>

#include "persona/string_table.h"
#include "ui/side_windows_test_support.h"

namespace tavli {
namespace {

constexpr const char* kTurnReport =
    "13_8 + 13_11(1)\r\n   Deleted Moves: (2)\r\n\r\n   Moves Points:  \r\n(1>25)  \r\n"
    "   Move Selected:  \r\n From:1 Moves Selected:1 Total: 3\r\n1>  13 8 & 13 11 + 0 0 & 0 0";

class AnalyzerTest : public testing::Test {
 protected:
  QWidget owner;
  MovesAnalyzer analyzer{&owner};
};

TEST_F(AnalyzerTest, AFreshWindowShowsTheHeaderWithItsCaptions) {
  AnalyzerWindow window(kEnglishBase);
  EXPECT_EQ(window.Report().toStdString(), "Debuger Machine V1.0\n");
  EXPECT_EQ(window.windowTitle().toStdString(), "Debugger (I leave it for fun)");
  EXPECT_EQ(Control<QGroupBox>(window, "Frame1").title().toStdString(), "Debugger");
}

TEST_F(AnalyzerTest, AComputerTurnWhileHiddenIsShownInFullByAkin) {
  analyzer.ComputerTurnPlayed(kGreekBase, kTurnReport);
  ASSERT_NE(analyzer.Window(), nullptr);
  EXPECT_FALSE(analyzer.Window()->isVisible());
  EXPECT_TRUE(analyzer.Toggle(kGreekBase));
  EXPECT_TRUE(analyzer.Window()->isVisible());
  EXPECT_EQ(analyzer.Window()->Report(), QString(kTurnReport).replace("\r\n", "\n"));
  EXPECT_EQ(analyzer.Window()->windowTitle().toStdString(), Text(kGreekBase, 30));
}

TEST_F(AnalyzerTest, HidingAndShowingAgainStartsTheTextOver) {
  analyzer.ComputerTurnPlayed(kGreekBase, kTurnReport);
  analyzer.Toggle(kGreekBase);
  EXPECT_FALSE(analyzer.Toggle(kGreekBase));
  ASSERT_NE(analyzer.Window(), nullptr);
  EXPECT_FALSE(analyzer.Window()->isVisible());
  EXPECT_TRUE(analyzer.Toggle(kGreekBase));
  EXPECT_EQ(analyzer.Window()->Report().toStdString(), "Debuger Machine V1.0\n");
  // The next turn replaces the header.
  analyzer.ComputerTurnPlayed(kGreekBase, "6_0 + 0_0 (1)\r\n");
  EXPECT_EQ(analyzer.Window()->Report().toStdString(), "6_0 + 0_0 (1)\n");
}

TEST_F(AnalyzerTest, ItsOwnCloseBoxDestroysItAndLeavesTheCheckMark) {
  analyzer.Toggle(kGreekBase);
  analyzer.Window()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(analyzer.Window(), nullptr);
  EXPECT_TRUE(analyzer.Checked());
  analyzer.ComputerTurnPlayed(kGreekBase, kTurnReport);
  EXPECT_FALSE(analyzer.Window()->isVisible());
  EXPECT_FALSE(analyzer.Toggle(kGreekBase));  // only clears the check mark
  EXPECT_FALSE(analyzer.Window()->isVisible());
}

TEST_F(AnalyzerTest, FollowingTheGameTakesOnlyANewReport) {
  analyzer.Follow(kGreekBase, "");  // no computer turn yet: no window
  EXPECT_EQ(analyzer.Window(), nullptr);
  analyzer.Follow(kGreekBase, kTurnReport);
  ASSERT_NE(analyzer.Window(), nullptr);
  analyzer.Toggle(kGreekBase);
  analyzer.Toggle(kGreekBase);  // started over
  analyzer.Follow(kGreekBase, kTurnReport);  // the same turn, seen again
  EXPECT_EQ(analyzer.Window()->Report().toStdString(), "Debuger Machine V1.0\n");
}

}  // namespace
}  // namespace tavli
