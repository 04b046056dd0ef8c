#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "persona/string_table.h"
#include "players/settings_file.h"
#include "testing/temp_folder.h"
#include "ui/about_dialog.h"
#include "ui/donation_dialog.h"
#include "ui/help_dialog.h"
#include "ui/links_config.h"
#include "ui/qt_screen.h"
#include "ui/side_windows_fixture.h"

namespace tavli {
namespace {

class AboutTest : public testing::Test {
 protected:
  AboutDialog& Load() {
    about = std::make_unique<AboutDialog>(
        settings, res.path(),
        AboutDialog::Services{[this](int rate) { chatterRate = rate; },
                              [this](const std::string& address) { opened.push_back(address); },
                              [this] { ++donations; }, [] { return true; }});
    return *about;
  }
  std::string Button(int i) {
    return Control<QPushButton>(*about, QString("Command1(%1)").arg(i)).text().toStdString();
  }

  TempFolder res;
  Settings settings;
  int chatterRate = 5;
  int donations = 0;
  std::vector<std::string> opened;
  std::unique_ptr<AboutDialog> about;
};

TEST_F(AboutTest, TheSliderSetsTheChatterRateFromThreeAtItsLeftEnd) {
  Load().SetSliderPosition(2);  // start-up: ChatterRate 5, nobody told
  auto& slider = Control<QSlider>(*about, "Sl1");
  EXPECT_EQ(slider.value(), 2);
  EXPECT_EQ(chatterRate, 5);
  slider.triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(chatterRate, 3);
  slider.triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(chatterRate, 7);
}

TEST_F(AboutTest, LinksOpenTheConfiguredAddresses) {
  Load().show();
  Click(*about, "Label2(1)");
  Click(*about, "Label2(0)");
  Click(*about, "Label2(3)");
  EXPECT_EQ(opened, std::vector<std::string>(
                        {links::kFirstContact, links::kSecondContact, links::kHomePage}));
  EXPECT_EQ(LabelText(*about, "Label2(1)"), "velisa@example.org");
  EXPECT_EQ(LabelText(*about, "Label2(0)"), "");
  Control<QPushButton>(*about, "Command1(1)").click();
  EXPECT_EQ(donations, 1);
}

TEST_F(AboutTest, EveryConfiguredAddressIsOneTheScreenLetsThrough) {
  for (const char* address : {links::kFirstContact, links::kSecondContact, links::kHomePage,
                              links::kFirstFriendSite, links::kSecondFriendSite})
    EXPECT_TRUE(IsSafeLink(address)) << address;
}

TEST_F(AboutTest, CaptionsFollowTheLanguageOfTheirLoad) {
  Load();
  EXPECT_EQ(about->windowTitle().toStdString(), Text(kGreekBase, 31));
  EXPECT_EQ(Button(2), Text(kGreekBase, 129));
  settings.LangBase = kEnglishBase;
  about->show();
  EXPECT_EQ(Button(2), Text(kGreekBase, 129));          // loaded before the change
  Control<QPushButton>(*about, "Command1(2)").click();  // "Go back" unloads it
  EXPECT_FALSE(about->isVisible());
  about->show();
  EXPECT_EQ(about->windowTitle().toStdString(), "About Velisa The Backgammon");
  EXPECT_EQ(Button(0), "Greetings");
  EXPECT_EQ(LabelText(*about, "Label1(2)"), Text(kEnglishBase, 125));
  EXPECT_EQ(Control<QGroupBox>(*about, "Frame1").title().toStdString(), "Contact");
}

TEST_F(AboutTest, TheEnglishButtonGivesTheCaptionsAtOnce) {
  Load();
  settings.LangBase = kEnglishBase;
  about->LoadCaptions();
  EXPECT_EQ(Button(1), "GIFT!");
  EXPECT_EQ(LabelText(*about, "Label3"), Text(kEnglishBase, 130));
}

TEST(HelpTest, PagesJoinTheirTextsInOrder) {
  const int en = kEnglishBase;
  EXPECT_EQ(HelpDialog::PlayingHelp(en),
            Text(en, 141) + "\r\n\r\n" + Text(en, 142) + "\r\n\r\n" + Text(en, 143));
  std::string thanks;
  for (int offset : {144, 145}) thanks += Text(en, offset) + "\r\n\r\n";
  thanks += Text(en, 146) + "\r\n";
  for (int offset : {152, 147, 148, 149, 150, 151}) thanks += Text(en, offset) + "\r\n\r\n";
  EXPECT_EQ(HelpDialog::Thanks(en), thanks);
}

TEST(HelpTest, TheWindowShowsThePageGivenAndTheSameTwiceInARow) {
  HelpDialog first(kGreekBase);
  first.SetPage(Text(kGreekBase, 127), HelpDialog::Thanks(kGreekBase));
  HelpDialog second(kGreekBase);
  second.SetPage(Text(kGreekBase, 127), HelpDialog::Thanks(kGreekBase));
  EXPECT_EQ(first.Body(), second.Body());
  EXPECT_EQ(first.windowTitle().toStdString(), Text(kGreekBase, 127));
  EXPECT_EQ(Control<QGroupBox>(first, "Frame1").title(), "");
  EXPECT_EQ(Control<QPushButton>(first, "Command1").text().toStdString(), Text(kGreekBase, 47));
  EXPECT_TRUE(Control<QPlainTextEdit>(first, "L1").isReadOnly());
}

class DonationTest : public testing::Test {
 protected:
  TempFolder data;
};

TEST_F(DonationTest, TickedBoxWritesTheMarkerThatSilencesTheNotice) {
  DonationDialog bank(kGreekBase, data.path());
  bank.show();
  Control<QCheckBox>(bank, "BankC").setChecked(true);
  Control<QPushButton>(bank, "Command1").click();
  EXPECT_FALSE(bank.isVisible());
  EXPECT_TRUE(HasNoBankMark(data.path()));
  int counted = 0;
  EXPECT_FALSE(DonationDialog::NoticeDue(data.path(), [&] { return ++counted, 500; }));
  EXPECT_EQ(counted, 0);  // the log is not even read
}

TEST_F(DonationTest, WithoutTheMarkerTheNoticeWantsMoreThanOneGame) {
  EXPECT_FALSE(DonationDialog::NoticeDue(data.path(), [] { return 1; }));
  EXPECT_TRUE(DonationDialog::NoticeDue(data.path(), [] { return 2; }));
}

TEST_F(DonationTest, UntickedBoxLeavesNoMarker) {
  DonationDialog bank(kGreekBase, data.path());
  bank.show();
  Control<QPushButton>(bank, "Command1").click();
  EXPECT_FALSE(HasNoBankMark(data.path()));
  EXPECT_TRUE(DonationDialog::NoticeDue(data.path(), [] { return 2; }));
}

TEST_F(DonationTest, OnlyItsButtonClosesIt) {
  DonationDialog bank(kEnglishBase, data.path());
  bank.show();
  QTest::keyClick(&bank, Qt::Key_Escape);
  bank.close();
  EXPECT_TRUE(bank.isVisible());
  EXPECT_EQ(bank.windowTitle().toStdString(), "Please read this!");
  EXPECT_TRUE(Control<QPlainTextEdit>(bank, "BANK").toPlainText().endsWith("-"));
  EXPECT_EQ(Control<QCheckBox>(bank, "BankC").text().toStdString(), "Do not display this again!");
}

}  // namespace
}  // namespace tavli
