// Every widget on one screen, drawn by the real renderer into an offscreen frame. Set UI_GALLERY_PNG to keep the
// picture.
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "app/AppRunner.h"
#include "app/Application.h"
#include "image/Image.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "support/TempDir.h"
#include "text/TextRasterizer.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/Menu.h"
#include "ui/PageView.h"
#include "ui/ParticleEmitter.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextField.h"
#include "ui/WebView.h"

namespace engine::ui {
namespace {

// Eight bits a channel, with the colour not multiplied by alpha: the painters below put the shape
// into alpha alone.
struct Rgba {
    uint8_t r, g, b, a;
};

// A rounded box with a soft darker rim: enough to read as a button or a panel.
Image roundedBox(int w, int h, Rgba fill, int radius) {
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // How far the pixel's centre lies beyond the straight middle part, or 0 inside it. For
            // width 240 and radius 44, x 0 and x 239 both give 43.5 and x 100 gives 0.
            float dx = std::max({0.0f, radius - x - 0.5f, x + 0.5f - (w - radius)});
            float dy = std::max({0.0f, radius - y - 0.5f, y + 0.5f - (h - radius)});
            float d = std::sqrt(dx * dx + dy * dy);
            // One pixel of soft edge: at radius 44 a distance of 43.5 is solid, 44 is half and
            // 44.5 is clear.
            float alpha = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            // The rim is about three pixels deep. Keep the radius at 3 or more: below that the
            // distance test holds everywhere and the whole box is darkened.
            bool rim = d > radius - 3 || x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            uint8_t* p = image.pixel(x, y);
            float shade = rim ? 0.8f : 1.0f;
            p[0] = uint8_t(fill.r * shade), p[1] = uint8_t(fill.g * shade), p[2] = uint8_t(fill.b * shade);
            p[3] = uint8_t(fill.a * alpha);
        }
    }
    return image;
}

Image dot(int size, Rgba colour) {
    Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 0)};
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the middle, scaled so that 1 is the edge of the circle. Alpha falls
            // evenly from the centre; a corner of a 32 pixel dot comes to about 1.37, which the
            // clamp turns into fully clear.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            uint8_t* p = image.pixel(x, y);
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b;
            p[3] = uint8_t(colour.a * std::clamp(1 - d, 0.0f, 1.0f));
        }
    }
    return image;
}

// Ten equal cells with the digits drawn in white, as the asset build makes digit strips.
Image digitStrip(int cellW, int cellH) {
    Image strip{cellW * 10, cellH, std::vector<uint8_t>(static_cast<size_t>(cellW) * 10 * cellH * 4, 0)};
    TextStyle style;
    // A little less than the cell, 30.6 for a height of 34, to leave room around the digit.
    style.size = cellH * 0.9f;
    for (int k = 0; k < 10; ++k) {
        Image glyph = rasterizeText(std::string(1, char('0' + k)), style);
        // Centres the digit in its cell: a 16 wide glyph for digit 2 in cells of 24 starts at 48 +
        // 4 = 52. A glyph larger than the cell gets a negative margin and starts outside it.
        int ox = k * cellW + (cellW - glyph.width) / 2, oy = (cellH - glyph.height) / 2;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                int tx = ox + x, ty = oy + y;
                // Drops what hangs over the cell. Otherwise a wide digit would mark its neighbour,
                // and the first, the last or a tall one would write outside the strip.
                if (tx < k * cellW || tx >= (k + 1) * cellW || ty < 0 || ty >= cellH) continue;
                std::copy_n(glyph.pixel(x, y), 4, strip.pixel(tx, ty));
            }
        }
    }
    return strip;
}

// The application under test. Its launch paints the pictures into the folder, builds a screen that
// loads them by name and gives that screen to the director.
class Gallery : public Application {
public:
    explicit Gallery(const std::string& folder) : _folder(folder) {}
    bool launched() override;

private:
    // Returns the bare name and not the path, because widgets look pictures up through the search
    // path, which the test sets to this same folder.
    std::string save(const std::string& name, const Image& image) {
        savePng(image, _folder + name);
        return name;
    }
    // Must end in a slash, since names are simply appended to it.
    std::string _folder;
};

Text* caption(Node* parent, const std::string& text, float x, float y) {
    auto* label = Text::create(text, "", 22);
    label->setColor({90, 84, 78});
    // With this anchor x is the left end of the text and y its middle, so captions of different
    // lengths line up.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    parent->addChild(label, 5);
    return label;
}

// All pictures are saved before the first widget asks for one. A false result means the layout
// text could not be loaded.
bool Gallery::launched() {
    const Rgba coral{240, 112, 96, 255}, teal{38, 166, 154, 255}, ink{52, 48, 56, 255}, paper{255, 253, 248, 255};
    // A radius of half the height, 44 of 88, gives fully round ends; the icon's 60 of 120 makes a
    // disc.
    std::string pill = save("pill.png", roundedBox(240, 88, coral, 44));
    std::string pillDown = save("pill_down.png", roundedBox(240, 88, {200, 84, 72, 255}, 44));
    std::string panel = save("panel.png", roundedBox(320, 200, {246, 238, 226, 255}, 24));
    std::string icon = save("icon.png", roundedBox(120, 120, teal, 60));
    std::string box = save("box.png", roundedBox(64, 64, paper, 14));
    std::string mark = save("mark.png", roundedBox(40, 40, teal, 10));
    std::string row = save("row.png", roundedBox(320, 84, {250, 228, 212, 255}, 18));
    std::string digits = save("digits.png", digitStrip(24, 34));
    std::string spark = save("spark.png", dot(32, {255, 200, 80, 255}));
    // The name is not kept, as the pages below ask for it directly.
    save("page.png", roundedBox(300, 200, teal, 30));

    auto* scene = Scene::create();
    auto* root = Layout::create();
    root->setContentSize({720, 1280});
    root->setBackgroundColor({255, 250, 240});
    scene->addChild(root);

    auto* title = Text::create("Every widget", "", 44);
    title->setColor({ink.r, ink.g, ink.b});
    title->setPosition(360, 1220);
    root->addChild(title);

    // Buttons: plain, titled with a pressed picture, dimmed.
    caption(root, "Button", 30, 1150);
    auto* play = Button::create(pill, pillDown);
    play->setTitleText("Play");
    play->setTitleFontSize(34);
    play->setPosition(170, 1080);
    root->addChild(play);
    auto* dim = Button::create(pill);
    dim->setTitleText("Locked");
    dim->setTitleFontSize(30);
    dim->setBright(false);
    dim->setEnabled(false);
    dim->setPosition(430, 1080);
    root->addChild(dim);
    auto* round = Button::create(icon);
    round->setScale(0.7f);
    round->setPosition(640, 1080);
    root->addChild(round);

    // Image, digit atlas and check boxes come from a layout file, as screens build them.
    std::string row3 = R"json({"version": 1, "root": {"type": "Layout", "size": [720, 160], "position": [0, 830],
      "children": [
        {"type": "Text", "text": "ImageView, TextAtlas, CheckBox (from a layout file)", "fontSize": 22,
         "color": [90, 84, 78], "anchor": [0, 0.5], "position": [30, 160]},
        {"type": "ImageView", "name": "icon", "image": "icon.png", "position": [100, 80]},
        {"type": "TextAtlas", "name": "score", "text": "2048", "atlas": "digits.png", "cellWidth": 24,
         "cellHeight": 34, "scale": 1.5, "color": [52, 48, 56], "position": [300, 80]},
        {"type": "CheckBox", "image": "box.png", "markImage": "mark.png", "selected": true, "position": [500, 80]},
        {"type": "CheckBox", "image": "box.png", "markImage": "mark.png", "position": [590, 80]}
      ]}})json";
    bool loaded = false;
    root->addChild(LayoutReader::loadFromText(row3, "gallery row", &loaded));
    // Without this check the screen would be drawn without its middle row and the test could still
    // pass, as it samples no pixel there.
    if (!loaded) return false;

    // A vertical list, scrolled part way so that rows are cut at both edges.
    caption(root, "ScrollView", 30, 820);
    auto* list = ScrollView::create();
    list->setContentSize({340, 300});
    list->setPosition(20, 500);
    list->setBackgroundColor({240, 232, 220});
    // 800 of content in a window of 300, so the offset may run from -500 at the top to 0 at the
    // bottom.
    list->setInnerContainerSize({340, 100 * 8});
    for (int i = 0; i < 8; ++i) {
        auto* cell = Button::create(row);
        cell->setTitleText("Row " + std::to_string(i + 1));
        cell->setTitleColor({ink.r, ink.g, ink.b});
        cell->setTitleFontSize(28);
        // y grows upwards, so the first row is the highest: centres run from 750 down to 50. Rows
        // are 84 high at a spacing of 100, which leaves gaps of 16.
        cell->setPosition(170, 800 - 50 - 100 * i);
        list->addChild(cell);
    }
    // Shows content y 440..740. Row 1 spans 708..792 and is cut at the top; row 4 spans 408..492
    // and is cut at the bottom.
    list->setInnerContainerPosition({0, -440});
    root->addChild(list);

    // Pages: the second is shown.
    caption(root, "PageView", 390, 820);
    auto* pages = PageView::create();
    pages->setContentSize({310, 300});
    pages->setPosition(390, 500);
    for (int i = 0; i < 3; ++i) {
        auto* page = Layout::create();
        page->setBackgroundImage("page.png");
        auto* number = Text::create("Page " + std::to_string(i + 1), "", 36);
        // The middle of a page of 310 by 300.
        number->setPosition(155, 150);
        page->addChild(number);
        pages->addPage(page);
    }
    pages->setCurrentPageIndex(1);
    root->addChild(pages);

    // Menu: a picture item, a label item, a toggle; all faded together by the menu.
    caption(root, "Menu", 30, 450);
    auto* menu = Menu::create();
    // With the menu at the origin, the item positions below read as positions on the root.
    menu->setPosition(0, 0);
    auto* item = MenuItemImage::create(icon, "");
    item->setScale(0.6f);
    item->setPosition(90, 380);
    auto* labelItem = MenuItemLabel::create(Label::create("Settings", 32));
    labelItem->getLabel()->setColor({teal.r, teal.g, teal.b});
    labelItem->setPosition(260, 380);
    auto* toggle = MenuItemToggle::create({MenuItemImage::create(box, ""), MenuItemImage::create(mark, "")});
    toggle->setPosition(420, 380);
    menu->addItem(item);
    menu->addItem(labelItem);
    menu->addItem(toggle);
    root->addChild(menu);

    // Text field with typed text, and one showing its placeholder.
    caption(root, "TextField", 30, 300);
    auto* frame = Layout::create();
    frame->setContentSize({320, 64});
    frame->setBackgroundColor({255, 255, 255});
    frame->setPosition(30, 210);
    root->addChild(frame);
    auto* field = TextField::create("Your name", {300, 64}, TextAlign::Left, "", 30);
    field->setTextColor({ink.r, ink.g, ink.b, 255});
    // The middle of the 320 by 64 frame. On the root that is x 30 + 160 = 190, the same x as the
    // empty field, so the two line up.
    field->setPosition(160, 32);
    // Two scripts in one string, so the field has to draw both Chinese and Latin glyphs.
    field->setString("画家 Ada");
    frame->addChild(field);
    auto* empty = TextField::create("Type here", {300, 64}, TextAlign::Left, "", 30);
    empty->setPosition(190, 160);
    root->addChild(empty);

    // Particles, a moment after they start.
    caption(root, "Particles", 430, 450);
    ParticleConfig sparks;
    // Reached just at the moment of the picture: 120 a second for 0.5 s is 60. The shortest life
    // is 0.8 - 0.2 = 0.6 s, so none should have died by then.
    sparks.maxParticles = 60;
    sparks.emissionRate = 120;
    sparks.life = 0.8f;
    sparks.lifeVariance = 0.2f;
    sparks.angle = 90;
    sparks.angleVariance = 50;
    sparks.speed = 160;
    sparks.speedVariance = 40;
    sparks.gravityY = -120;
    sparks.startSize = 28;
    sparks.endSize = 8;
    sparks.startColor = {1, 0.75f, 0.3f, 1};
    sparks.endColor = {1, 0.4f, 0.4f, 0};
    // A small generator with a fixed seed, so that runs draw the same sparks. The seed lives in
    // the lambda, hence mutable, and unsigned overflow simply wraps. Sixteen bits divided by 65536
    // give a value from 0 up to but not including 1; the first draw is 27733 / 65536, about 0.42.
    ParticleEmitter::setRandomSource([seed = 7u]() mutable {
        seed = seed * 1103515245u + 12345u;
        return float((seed >> 8) & 0xffff) / 65536.0f;
    });
    auto* emitter = ParticleEmitter::create(sparks, TextureCache::instance().addImage(spark));
    emitter->setPosition(560, 300);
    root->addChild(emitter);

    // The web view's stand-in.
    auto* web = WebView::create();
    web->setContentSize({300, 150});
    web->setPosition(400, 40);
    web->loadURL("https://example.org/privacy");
    root->addChild(web);

    // Handed over last, once the tree is complete.
    Director::instance().runWithScene(scene);
    return true;
}

TEST(WidgetGallery, EveryWidgetDrawsOnOneScreen) {
    // Declared first so that the folder outlives the run: the pictures, and by default the
    // screenshot, are in it.
    support::TempDir dir;
    std::string folder = dir.path().string() + "/";
    Files::instance().setSearchPaths({folder});
    // The factory copies the folder name, as it is called later to make the application. It has to
    // be set before start.
    Application::setFactory([folder] { return std::make_unique<Gallery>(folder); });
    RunOptions options;
    options.driven = true;
    options.window = false;
    AppRunner& runner = AppRunner::instance();
    // A machine that cannot draw offscreen skips the test and does not fail it.
    if (!runner.start(options)) GTEST_SKIP() << "no offscreen GL context here";
    // Half a second passes before the screenshot, so that the emitter has sparks to show.
    runner.step(0.5, true);

    const char* keep = std::getenv("UI_GALLERY_PNG");
    std::string shot = keep ? std::string(keep) : dir.file("gallery.png");
    ASSERT_TRUE(runner.screenshot(shot));
    // Reads the saved file back, so the checks below cover the written picture as well as the
    // drawing.
    auto bytes = Files::instance().read(shot);
    ASSERT_TRUE(bytes);
    auto picture = decodeImage(bytes->data(), bytes->size());
    ASSERT_TRUE(picture);
    // The checks below need only the decoded copy. Shutting down first means that a failed one
    // cannot leave the runner going.
    runner.shutdown();

    // Frame pixels run from the top. The list window spans design y 500..800 at x 20..360: just above it the rows
    // it holds are cut off, so the background shows; inside it a row is drawn.
    auto at = [&](int x, int designY) { return picture->pixel(x, picture->height - 1 - designY); };
    // Six units above the window and in the middle of the rows. Unclipped, row 1 would cover y
    // 768..852 here, so the root's background colour proves the cut. With one pixel to a design
    // unit, y 806 is pixel row 1280 - 1 - 806 = 473.
    const uint8_t* above = at(190, 806);
    EXPECT_EQ(above[0], 255);
    EXPECT_EQ(above[1], 250);
    EXPECT_EQ(above[2], 240);
    // Inside the first button, which spans x 50..290, but left of the centred title. Its fill has
    // red 240 against blue 96, a gap of 144, so 60 leaves a wide margin.
    const uint8_t* coralButton = at(120, 1080);
    EXPECT_GT(coralButton[0], coralButton[2] + 60);
}

}  // namespace
}  // namespace engine::ui
