// The LCD window repaints when the unit tells of a refresh: at once after a
// quiet spell, and the last refresh of a quick series is never left unshown.
#include "host/lcd_widget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWaitMs = 5000;

void drawPixel(PanelMemory& panel, int x, int y) {
  {
    const std::lock_guard<std::mutex> guard(panel.mutex);
    panel.pixels[y][x] = 1;
  }
  panel.modificationCount.fetch_add(1);
}

bool shows(const QSignalSpy& painted, const PanelMemory& panel) {
  return !painted.isEmpty() && painted.last().at(0).toUInt() == panel.modificationCount;
}

TEST(LcdWidget, ShowsTheFirstRefreshAfterAQuietSpellAndTheLastOfASeries) {
  PanelMemory panel;
  LcdWidget lcd(panel, 2);
  lcd.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lcd));
  QSignalSpy painted(&lcd, &LcdWidget::repainted);

  for (int spell = 0; spell < 2; ++spell) {
    QTest::qWait(100);  // longer than the window waits between two looks
    drawPixel(panel, 10 + spell, 10);
    lcd.panelChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(painted, panel); }, kWaitMs)) << "spell " << spell;
    // A series of refreshes, the window's look at the first still fresh.
    for (int x = 0; x < 5; ++x) {
      drawPixel(panel, 100 + x, 50 + spell);
      lcd.panelChanged();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return shows(painted, panel); }, kWaitMs)) << "spell " << spell;
    EXPECT_EQ(lcd.picture().pixel(2 * 104, 2 * (50 + spell)), 0xFF000000u | panel.lightShade);
  }
  // Refreshed again with the same pixels: counted as shown all the same.
  panel.modificationCount.fetch_add(1);
  lcd.panelChanged();
  EXPECT_TRUE(QTest::qWaitFor([&] { return shows(painted, panel); }, kWaitMs));
}

}  // namespace
