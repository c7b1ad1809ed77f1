/*
 * Tests the panel picture helpers. render maps panel memory to an RGB Image through the panel's
 * dark and light shades, with an integer zoom; PNG files are saved and loaded, and pictures are
 * compared with an optional diff file. Each test works in its own temporary directory, named after
 * the test, made fresh in SetUp and removed in TearDown. The fixture panel has a dark shade of
 * 0x000000 and a light shade of 0xCECECE, with pixel (1,0) set to 1 and corner (239,159) set to 7.
 */
#include "sim/panel_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/panel_memory.h"

namespace {

namespace fs = std::filesystem;
using panel_image::Image;

class PanelImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is named after the test so that tests never share files, and remove_all first
    // clears anything left from an earlier run.
    dir = fs::temp_directory_path() /
          ("kalvero_panel_image_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    panel.darkShade = 0x000000;
    panel.lightShade = 0xCECECE;
    panel.pixels[0][1] = 1;
    panel.pixels[159][239] = 7;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string path(const char* name) const { return (dir / name).string(); }

  fs::path dir;
  PanelMemory panel;
};

TEST_F(PanelImageTest, RenderUsesTheTwoShadesAndZooms) {
  // Any nonzero value renders in the light shade, so the corner's 7 is light like the 1.
  const Image one = panel_image::render(panel);
  EXPECT_EQ(one.width, 240);
  EXPECT_EQ(one.pixel(0, 0), 0x000000u);
  EXPECT_EQ(one.pixel(1, 0), 0xCECECEu);
  EXPECT_EQ(one.pixel(239, 159), 0xCECECEu);
  // At zoom 3 each panel pixel becomes a 3x3 block. (3,2) lies in the block of panel pixel (1,0),
  // which is light; (6,0) lies in the block of (2,0), which is dark. Zoom 40 is held to 8 and zoom
  // 0 is taken as 1.
  const Image three = panel_image::render(panel, 3);
  EXPECT_EQ(three.height, 480);
  EXPECT_EQ(three.pixel(3, 2), 0xCECECEu);
  EXPECT_EQ(three.pixel(6, 0), 0x000000u);
  EXPECT_EQ(panel_image::render(panel, 40).width, 240 * 8);
  EXPECT_EQ(panel_image::render(panel, 0).width, 240);
}

TEST_F(PanelImageTest, SavedPictureLoadsBackIdentical) {
  const Image shot = panel_image::render(panel, 2);
  // An empty string from savePng means success; otherwise it carries the reason.
  ASSERT_EQ(panel_image::savePng(shot, path("shot.png")), "");
  // The expected size is the zoom-2 picture, 480x320.
  const auto loaded = panel_image::loadPng(path("shot.png"), 480, 320);
  ASSERT_TRUE(loaded.image) << loaded.error;
  EXPECT_EQ(*loaded.image, shot);
  EXPECT_EQ(panel_image::compareWithPng(path("shot.png"), shot).differing, 0);
}

// Straight from the panel (a palette of its two shades) or rendered first:
// the same picture either way, also for values other than 0 and 1.
TEST_F(PanelImageTest, SavedPanelLoadsBackAsRendered) {
  // The corner value 7 checks that the two-shade palette also maps values other than 1 to light.
  for (const uint8_t corner : {1, 7}) {
    panel.pixels[159][239] = corner;
    ASSERT_EQ(panel_image::savePanelPng(panel, path("panel.png")), "");
    const auto loaded = panel_image::loadPng(path("panel.png"), 240, 160);
    ASSERT_TRUE(loaded.image) << loaded.error;
    EXPECT_EQ(*loaded.image, panel_image::render(panel)) << int{corner};
  }
}

TEST_F(PanelImageTest, ComparisonCountsAndMarksDifferingPixels) {
  const Image expected = panel_image::render(panel);
  ASSERT_EQ(panel_image::savePng(expected, path("expected.png")), "");
  // Exactly two pixels change, one set and one cleared. The diff file marks both in red and leaves
  // the rest, such as the corner, unmarked.
  panel.pixels[10][20] = 1;
  panel.pixels[0][1] = 0;
  const Image actual = panel_image::render(panel);
  const auto result = panel_image::compareWithPng(path("expected.png"), actual, path("diff.png"));
  EXPECT_EQ(result.differing, 2);
  const auto diff = panel_image::loadPng(path("diff.png"));
  ASSERT_TRUE(diff.image) << diff.error;
  EXPECT_EQ(diff.image->pixel(20, 10), 0xFF0000u);
  EXPECT_EQ(diff.image->pixel(1, 0), 0xFF0000u);
  EXPECT_NE(diff.image->pixel(239, 159), 0xFF0000u);
  // Pictures of different sizes cannot be compared, and compare answers -1.
  EXPECT_EQ(panel_image::compare(expected, panel_image::render(panel, 2), nullptr), -1);
}

TEST_F(PanelImageTest, BadFilesGiveReasonsInsteadOfPictures) {
  std::ofstream(path("garbage.png")) << "not a picture at all";
  const Image small(10, 10);
  ASSERT_EQ(panel_image::savePng(small, path("small.png")), "");
  std::string truncated;
  {
    std::ifstream in(path("small.png"), std::ios::binary);
    truncated.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Half of a valid file, so libpng fails partway through instead of at the signature.
  std::ofstream(path("cut.png"), std::ios::binary) << truncated.substr(0, truncated.size() / 2);

  struct Case {
    const char* file;
    const char* reason;
  };
  // Each case gives a file and a phrase its load error must contain. The 10x10 file is a valid PNG
  // but fails the expected 240x160 size.
  for (const Case& c : {Case{"missing.png", "no such picture"}, Case{"garbage.png", "not a readable PNG"},
                        Case{"cut.png", "PNG"}, Case{"small.png", "expected 240x160"}}) {
    const auto loaded = panel_image::loadPng(path(c.file), 240, 160);
    EXPECT_FALSE(loaded.image) << c.file;
    EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
    const auto compared = panel_image::compareWithPng(path(c.file), panel_image::render(panel));
    // A file that cannot be loaded also makes comparison answer -1 with a reason.
    EXPECT_EQ(compared.differing, -1);
    EXPECT_FALSE(compared.error.empty());
  }
  EXPECT_NE(panel_image::savePng(small, path("no/such/dir/x.png")), "");
}

}  // namespace
