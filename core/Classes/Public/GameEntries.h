#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace ns_common {

/// The block games that the home screen starts.
enum class BlockGame { Free, Hexagon, Star };

/// Where the shell's start-up and home screen reach into the colouring book and the games. Each area fills in its
/// own entries once at load; an entry left empty skips that step of the start-up and hides that game's button.
struct GameEntries {
    // Colouring book
    void (*loadColouringTexts)() = nullptr;
    void (*loadColouringGuideIcon)() = nullptr;
    /// Makes the picture-server client and starts its worker.
    void (*startPictureClient)() = nullptr;
    void (*playClick)() = nullptr;
    void (*playMusicByRand)() = nullptr;
    /// The settings layer of the home screen.
    engine::Node* (*createSettingLayer)() = nullptr;
    engine::Scene* (*createCategoryScene)(int category, int guide, bool fromCanvas) = nullptr;
    void (*releasePictureOrder)() = nullptr;

    // Block games
    void (*loadBlockTexts)() = nullptr;
    void (*loadItemTexts)() = nullptr;
    /// Copies the game's mode preset into the current mode.
    void (*useBlockMode)(BlockGame game) = nullptr;
    /// Resumes the star game's saved game, or starts it at level 1.
    void (*setStarContinue)(bool resume) = nullptr;
    engine::Scene* (*createBlockScene)(BlockGame game) = nullptr;

    // Circle-shooter games
    void (*openLevelDatabases)() = nullptr;
    void (*cacheAnimations)() = nullptr;
    engine::Node* (*createVariantChooser)() = nullptr;

    // Promotion
    engine::Scene* (*createMoreExcitingScene)() = nullptr;
};

GameEntries& gameEntries();

}  // namespace ns_common
