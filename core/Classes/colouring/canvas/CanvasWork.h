#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "canvas/CanvasPicture.h"

/// The picture open on the canvas, apart from its screen: which file it came from, whether it changed, the count of
/// taps towards the next automatic save, and the saves into its own file and the works slots.
class CanvasWork {
public:
    /// Every this many accepted taps the work saves itself.
    static constexpr int kTapsPerSave = 11;
    static constexpr int kFirstSlot = 2;
    static constexpr int kSecondSlot = 3;

    /// Finds the picture's file (the variant, the work in progress, packaged line art, downloaded line art) and
    /// reads it. False when none exists or none decodes; the work is then empty. The undo stacks are emptied.
    bool loadPicture(int type, int id, int variant);
    /// The path that `loadPicture` read, or "".
    const std::string& loadedPath() const { return _path; }

    int type() const { return m_type; }
    int id() const { return m_id; }
    int variant() const { return m_variant; }
    /// Whether the picture differs from its file: changed since the last save, or that save failed.
    bool changed() const { return m_changed || *_saveFailed; }
    void markChanged() { m_changed = true; }
    CanvasPicture& picture() { return m_picImage; }
    const CanvasPicture& picture() const { return m_picImage; }
    bool hasPicture() const { return !m_picImage.empty(); }

    /// Counts one accepted tap; true on every eleventh, when the caller saves.
    bool countTap();
    int fillCount() const { return m_fillCount; }

    /// The variant a save writes: line art is never overwritten, its colouring becomes the work in progress.
    int saveVariant() const { return m_variant == 0 ? 1 : m_variant; }
    /// Saves the picture when it changed: a copy goes to the file writer, which writes it off the frame after every
    /// save asked before. A failed write marks the work as changed again, so the next save tries again. Returns the
    /// path it will write, or "" when nothing is saved. `done`, when given and a save is made, hears on the engine
    /// thread whether the file was written.
    std::string savePicture(std::function<void(bool written)> done = {});

    /// The works slot a save into the works takes: its own slot for a work opened from one, else the first free.
    /// 0 when both slots are taken.
    int freeSlot() const;
    /// Saves the picture into `slot` off the frame, and dates the slot once the file is written. `done`, when given,
    /// hears on the engine thread whether it was written. False when there is no picture (nothing is saved).
    bool saveIntoSlot(int slot, std::function<void(bool written)> done = {});
    /// Drops the colouring: deletes the variant's file and reads the line art again (writable first). The undo
    /// records and the changed mark stay as they are, so an undo fills its point with the colour it had before that
    /// fill. A work from a slot or in progress has its file rewritten with the line art.
    bool recolour();

    /// Whether the interstitial is due: more than `interval` seconds (90 below 10) since `openTick`, in unsigned
    /// 32-bit milliseconds.
    static bool adDue(uint32_t openTick, uint32_t now, int interval);

private:
    /// Decodes `path` into the picture; with `keepUndo` the picture's undo records stay.
    bool readFile(const std::string& path, bool keepUndo = false);
    /// The line art's pixels in place of the picture's, its undo records kept.
    bool readLineArt(const std::string& path);

    CanvasPicture m_picImage;
    std::string _path;
    int m_type = 0;
    int m_id = 0;
    int m_variant = 0;
    bool m_changed = false;
    int m_fillCount = 0;
    // Raised on the engine thread when the writer could not write a save of this work.
    std::shared_ptr<bool> _saveFailed = std::make_shared<bool>(false);
};
