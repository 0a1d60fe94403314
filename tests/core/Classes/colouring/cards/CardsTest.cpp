#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "base/Clock.h"
#include "base/EngineThread.h"
#include "canvas/DrawPic.h"
#include "canvas/DrawPicScene.h"
#include "canvas/PictureCodec.h"
#include "cards/MakePic.h"
#include "cards/MakePic2.h"
#include "cards/MakeShare.h"
#include "cards/MyTextFieldTTFWithCursor.h"
#include "dialogs/CInputBoxLayerColor.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "input/EventDispatcher.h"
#include "input/KeyListener.h"
#include "input/Touch.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "text/Language.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

class Cards : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::Files::instance().setResourceRoot(std::string(PIKE_RES) + "/");
        engine::Files::instance().setSearchPaths({"vorn_family_coloring/pub"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Clock::setDriven(true);
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        engine::setLocale("en");
        default_desc.clear();
        std::vector<uint8_t> rgb(size_t(720) * 720 * 3, 200);
        ASSERT_TRUE(picture_codec::saveRgbPng(CanvasPicture(720, 720, rgb), writable("4_39_1.png")));
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::Files::instance().setSearchPaths({});
        engine::setLocale("");
        g_uploadState = 0;
    }
    std::string writable(const std::string& name) { return dir.path().string() + "/" + name; }
    // Each frame finds the writer done with what was saved before it, as the driven app does.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            engine::FileWriter::instance().finish();
            engine::Director::instance().frame(0.016f, false);
        }
    }
    template <class Card>
    Card* open() {
        Card* card = Card::create(4, 39);
        scene->addChild(card);
        frames(1);
        return card;
    }
    void touch(engine::ColorLayer* card, engine::Vec2 at) {
        auto* t = engine::Touch::create(0, at);
        if (auto* share = dynamic_cast<MakePic*>(card)) share->onTouchBegan(t);
        if (auto* upload = dynamic_cast<MakePic2*>(card)) upload->onTouchBegan(t);
    }
    std::string runningSceneClass() {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        return running && dynamic_cast<DrawPicScene*>(running) ? "canvas" : "other";
    }

    support::TempDir dir;
    engine::Scene* scene = nullptr;
};

// The texts each language gets on the share card; languages without texts of their own keep only the date digits.
TEST_F(Cards, ShareCardTextsFollowTheLanguage) {
    struct Case {
        const char* locale;
        const char* author;
        const char* datePrefix;
        bool hint;
    };
    const Case cases[] = {
        {"zh", "作者: 在此输入作者名称", "创作于: ", true},
        {"ja", "作者: ここに作者名を入力", "創作時間: ", false},
        {"en", "author: Please sign your name here:", "Painted in: ", true},
        {"es", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        engine::setLocale(c.locale);
        default_desc.clear();
        MakePic* card = open<MakePic>();
        EXPECT_EQ(card->authorLabel()->getString(), c.author);
        // The line stands whole on the card, with a margin.
        engine::Rect line = card->authorLabel()->getBoundingBox();
        EXPECT_GE(line.minX(), 40.f);
        EXPECT_LE(line.maxX(), 680.f);
        const std::string& date = card->dateLabel()->getString();
        EXPECT_EQ(date.rfind(c.datePrefix, 0), 0u) << date;
        EXPECT_NE(date.find_first_of("0123456789"), std::string::npos);
        EXPECT_EQ(default_desc.empty(), !c.hint);
        card->removeFromParent();
    }
}

TEST_F(Cards, FieldRefusesTextPastItsLimitSilently) {
    MakePic* card = open<MakePic>();
    MyTextFieldTTFWithCursor* author = card->authorField();
    author->setString("");
    for (int i = 0; i < 20; ++i) author->insertText("a");
    EXPECT_EQ(author->getString(), std::string(18, 'a'));
    MyTextFieldTTFWithCursor* desc = card->descField();
    desc->setString(std::string(150, 'b'));
    desc->insertText("c");
    EXPECT_EQ(desc->getString().size(), 150u);
}

// The back key erases in the box last touched, lowers an edited card, and only then leaves for the canvas.
TEST_F(Cards, BackKeyErasesThenLowersThenLeaves) {
    MakePic* card = open<MakePic>();
    float restY = card->background()->getPosition().y;
    engine::Node* box = card->descField()->getParent();
    engine::Size size = box->getContentSize();
    touch(card, box->convertToWorldSpace({size.width / 2, size.height / 2}));
    ASSERT_TRUE(card->editing());
    EXPECT_GT(card->background()->getPosition().y, restY);
    card->descField()->setString("ab");
    card->onKeyReleased(engine::kKeyBack);
    EXPECT_EQ(card->descField()->getString(), "a");
    card->onKeyReleased(engine::kKeyBack);
    card->onKeyReleased(engine::kKeyBack);
    EXPECT_FALSE(card->editing());
    EXPECT_EQ(card->background()->getPosition().y, restY);
    card->onKeyReleased(engine::kKeyBack);
    frames();
    EXPECT_EQ(runningSceneClass(), "canvas");
}

// A tap on the author line edits the name, and the line shows it as it is typed.
TEST_F(Cards, AuthorLineShowsTheNameAsItIsTyped) {
    MakePic* card = open<MakePic>();
    engine::Label* line = card->authorLabel();
    touch(card, line->convertToWorldSpace({line->getContentSize().width / 2, line->getContentSize().height / 2}));
    ASSERT_TRUE(card->editing());
    for (const char* letter : {"I", "n", "e", "s"}) card->authorField()->insertText(letter);
    frames(1);
    EXPECT_EQ(line->getString(), "author: Ines");
}

// Save and share: the typed name is kept, the same card file is rewritten each time, and the share layer offers
// Weibo alone.
TEST_F(Cards, SaveAndShareRendersTheCardAndOffersOnePlatform) {
    MakePic* card = open<MakePic>();
    card->authorField()->setString("Mara");
    card->touchEventItem(MakePic::kSaveShare);
    frames();
    EXPECT_EQ(makeName, "make_4_39.jpg");
    EXPECT_TRUE(engine::Files::isFile(writable("make_4_39.jpg")));
    EXPECT_EQ(engine::KeyValueStore::instance().getString("TagAuthorName"), "Mara");
    auto* share = dynamic_cast<MakeShare*>(scene->getChildByName("makeShare"));
    ASSERT_NE(share, nullptr);
    std::vector<int> shown;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* b = dynamic_cast<engine::ui::Button*>(n); b && b->isVisible() && MakeShare::platformOf(b->getTag()))
            shown.push_back(b->getTag());
        for (engine::Node* c : n->getChildren()) walk(c);
    };
    walk(share);
    EXPECT_EQ(shown, std::vector<int>{MakeShare::kWeibo});
    // A tap on the share layer where the card's description box lies beneath stays on the share layer.
    engine::Node* box = card->descField()->getParent();
    engine::Vec2 onBox = box->convertToWorldSpace({box->getContentSize().width / 2, box->getContentSize().height / 2});
    auto& events = engine::Director::instance().eventDispatcher();
    events.dispatchTouches(engine::TouchPhase::Began, {{0, onBox}});
    events.dispatchTouches(engine::TouchPhase::Ended, {{0, onBox}});
    EXPECT_FALSE(card->editing());
    share->touchEventItem(MakeShare::kBack);
    EXPECT_EQ(scene->getChildByName("makeShare"), nullptr);
}

// The canvas's way into the cards: the author box (preset with the stored name, limited by language) leads to the
// share card only with a name; the upload command opens the upload card.
TEST_F(Cards, CanvasCommandsOpenTheCards) {
    auto openCanvas = [this] {
        engine::Director::instance().replaceScene(DrawPicScene::create(4, 39, 1, 1));
        frames(2);
        engine::Scene* running = engine::Director::instance().getRunningScene();
        return std::make_pair(running, dynamic_cast<DrawPic*>(running->getChildByName("DrawPic")));
    };
    auto askName = [](engine::Scene* running, DrawPic* canvas) {
        canvas->layerCallBack(nullptr, DrawPic::AuthorAndShareCard);
        return dynamic_cast<ns_common::CInputBoxLayerColor*>(running->getChildByName("input"));
    };
    engine::KeyValueStore::instance().setString("TagAuthorName", "Mara");
    const std::pair<const char*, int> limits[] = {{"en", 10}, {"zh", 18}, {"ja", 18}};
    for (auto [locale, limit] : limits) {
        SCOPED_TRACE(locale);
        engine::setLocale(locale);
        auto [running, canvas] = openCanvas();
        ASSERT_NE(canvas, nullptr);
        ns_common::CInputBoxLayerColor* box = askName(running, canvas);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTextFieldTTF()->maxStringLength(), limit);
        EXPECT_EQ(box->getTextFieldTTF()->getString(), "Mara");
    }
    engine::setLocale("en");
    auto [running, canvas] = openCanvas();
    ns_common::CInputBoxLayerColor* box = askName(running, canvas);
    box->TouchEventGrpBtn(ns_common::CInputBoxLayerColor::kCancel);
    frames(1);
    EXPECT_EQ(running->getChildByName("input"), nullptr);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), running);

    box = askName(running, canvas);
    box->getTextFieldTTF()->setString("");
    box->TouchEventGrpBtn(ns_common::CInputBoxLayerColor::kOk);
    frames(1);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), running);
    box->getTextFieldTTF()->setString("Ines");
    box->TouchEventGrpBtn(ns_common::CInputBoxLayerColor::kOk);
    frames(1);
    engine::Scene* card = engine::Director::instance().getRunningScene();
    ASSERT_NE(dynamic_cast<MakePicturesScene*>(card), nullptr);
    EXPECT_EQ(engine::KeyValueStore::instance().getString("TagAuthorName"), "Ines");
    EXPECT_EQ(dynamic_cast<MakePic*>(card->getChildByName("MakePic"))->authorLabel()->getString(), "author: Ines");

    std::tie(running, canvas) = openCanvas();
    canvas->layerCallBack(nullptr, DrawPic::UploadCard);
    frames(1);
    EXPECT_NE(dynamic_cast<MakePicturesScene2*>(engine::Director::instance().getRunningScene()), nullptr);
}

// Yes writes the named picture and keeps the bare one in the first free works slot, or nowhere when both are taken.
TEST_F(Cards, UploadCardSavesIntoTheFirstFreeWorksSlot) {
    struct Case {
        std::vector<int> taken;
        int expected;
    };
    const Case cases[] = {{{}, 2}, {{2}, 3}, {{2, 3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        for (int slot : {2, 3}) engine::Files::removeFile(writable("4_39_" + std::to_string(slot) + ".png"));
        for (int slot : c.taken) engine::Files::replaceFile(writable("4_39_" + std::to_string(slot) + ".png"), "x");
        MakePic2* card = open<MakePic2>();
        card->touchEventItem(MakePic2::kYes);
        frames();
        EXPECT_TRUE(engine::Files::isFile(writable("upload_4_39.jpg")));
        EXPECT_EQ(card->savedToWorks(), c.expected != 0);
        for (int slot : {2, 3}) {
            std::string path = writable("4_39_" + std::to_string(slot) + ".png");
            bool taken = std::find(c.taken.begin(), c.taken.end(), slot) != c.taken.end();
            // A slot taken before keeps its one-byte stand-in; the chosen one holds the picture without alpha.
            if (slot == c.expected) {
                // Saved as the canvas saves works, so that it opens there to be coloured on.
                auto decoded = picture_codec::decodeFile(path);
                ASSERT_TRUE(decoded.has_value());
                EXPECT_FALSE(decoded->hadAlpha);
            } else {
                EXPECT_EQ(engine::Files::isFile(path), taken);
                if (taken) {
                    EXPECT_EQ(std::filesystem::file_size(path), 1u);
                }
            }
        }
        EXPECT_EQ(g_uploadState, 1);
        // The cover takes every later touch; the card is left with the back key.
        EXPECT_NE(scene->getChildByName("ProcessLayer"), nullptr);
        scene->removeAllChildren();
        g_uploadState = 0;
    }
}

// In every language the title, the prompt and its cursor stay inside the card, the prompt apart from the title.
TEST_F(Cards, UploadCardTitleAndPromptByLanguage) {
    struct Case {
        const char *locale, *title, *prompt;
    };
    const Case cases[] = {{"zh", "作品", "输入作者名称:"},
                          {"zh-TW", "作品", "輸入作者名稱:"},
                          {"en", "works", "Enter author's name"},
                          {"ja", "作品", "作者名を入力:"},
                          {"es", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        engine::setLocale(c.locale);
        MakePic2* card = open<MakePic2>();
        EXPECT_EQ(card->titleLabel()->getString(), c.title);
        ASSERT_NE(card->nameField(), nullptr);
        EXPECT_EQ(card->nameField()->getPlaceHolder(), c.prompt);
        engine::Rect title = card->titleLabel()->getBoundingBox();
        engine::Rect box = card->nameBox()->getBoundingBox();
        EXPECT_LE(std::max(title.maxX(), box.maxX()), 700.f);
        EXPECT_LE(box.maxX(), title.minX() - 10);
        // The prompt, right-aligned in its box, starts no further left than the line under it.
        card->nameField()->setString(c.prompt);
        EXPECT_GE(box.maxX() - card->nameField()->getTextWidth(), 360.f);
        // The cursor stands after the text's end, with air on both sides: neither on the text nor on the title.
        MyTextFieldTTFWithCursor* field = card->nameField();
        engine::Node* holder = field->getParent();
        const float textEnd = holder->convertToWorldSpace({field->getPosition().x + 200, 0}).x;
        const engine::Rect mark = field->cursor()->getBoundingBox();
        const float cursorFrom = holder->convertToWorldSpace({mark.minX(), 0}).x;
        const float cursorTo = holder->convertToWorldSpace({mark.maxX(), 0}).x;
        const float titleFrom = card->titleLabel()->getParent()->convertToWorldSpace({title.minX(), 0}).x;
        EXPECT_GE(cursorFrom, textEnd + 2);
        if (*c.title) {
            EXPECT_LE(cursorTo, titleFrom - 6);
        }
        card->removeFromParent();
    }
}

// The upload card's own picture of itself: the card file, with the cursor back once it is written.
TEST_F(Cards, UploadCardScreenshotGoesToTheCardFile) {
    MakePic2* card = open<MakePic2>();
    makeName.clear();
    card->ScreenShotSave();
    EXPECT_FALSE(card->nameField()->cursor()->isVisible());
    frames();
    EXPECT_EQ(makeName, "make_4_39.jpg");
    EXPECT_TRUE(engine::Files::isFile(writable("make_4_39.jpg")));
    EXPECT_TRUE(card->nameField()->cursor()->isVisible());
}

// The text-drawn cursor blinks on the kept text and leaves an empty one alone.
TEST_F(Cards, FieldBlinksTheKeptText) {
    MyTextFieldTTFWithCursor* field = open<MakePic2>()->nameField();
    field->setString("typed");
    field->blick(0);
    EXPECT_EQ(field->getString(), "typed");
    field->setInputText("ab");
    field->initSchedule();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        field->blick(0);
        shown.push_back(field->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"ab", "ab|", "ab"}));
}

}  // namespace

namespace {

// Holds the writer with a write of its own queued first, so that a test can see what a frame left to it.
class HeldWriter {
public:
    explicit HeldWriter(const std::string& path) {
        engine::FileWriter::instance().replace(path, [this] {
            std::unique_lock lock(_mutex);
            _opened.wait_for(lock, std::chrono::seconds(10), [this] { return _open; });
            return std::vector<uint8_t>{'x'};
        });
    }
    ~HeldWriter() { release(); }
    void release() {
        {
            std::lock_guard guard(_mutex);
            _open = true;
        }
        _opened.notify_all();
        engine::FileWriter::instance().finish();
        engine::drainEngineThread();
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

// The shared picture and the upload card's works slot are encoded and written by the writer, not in the frame; the
// host is handed the shared picture only once it is whole on disk.
TEST_F(Cards, TheSharedPictureIsWrittenOffTheFrame) {
    engine::Director::instance().replaceScene(DrawPicScene::create(4, 39, 1, 1));
    frames(2);
    auto* canvas = dynamic_cast<DrawPic*>(engine::Director::instance().getRunningScene()->getChildByName("DrawPic"));
    ASSERT_NE(canvas, nullptr);
    const std::string shared = writable("vuskshare.jpg");
    {
        HeldWriter held(writable("held"));
        canvas->layerCallBack(nullptr, DrawPic::SharePictureMenu);
        EXPECT_TRUE(engine::FileWriter::instance().willWrite(shared));
        EXPECT_FALSE(std::filesystem::exists(shared)) << "the frame wrote the shared picture itself";
    }
    EXPECT_TRUE(std::filesystem::exists(shared));
}

TEST_F(Cards, TheUploadCardsWorksSlotIsWrittenOffTheFrame) {
    MakePic2* card = open<MakePic2>();
    const std::string slot = writable("4_39_2.png");
    {
        HeldWriter held(writable("held"));
        card->SaveCallBack(writable("upload_4_39.jpg"));
        EXPECT_TRUE(engine::FileWriter::instance().willWrite(slot));
        EXPECT_FALSE(std::filesystem::exists(slot)) << "the frame wrote the works slot itself";
        EXPECT_FALSE(card->savedToWorks()) << "saved before it was written";
    }
    EXPECT_TRUE(card->savedToWorks());
    EXPECT_TRUE(picture_codec::decodeFile(slot).has_value());
}

}  // namespace
