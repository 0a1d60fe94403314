#pragma once

/// The falling colour-blocks game's sound of a block sliding over to a lower column.
extern const char* SOUND_SELECT;

// A falling game's sound switch, as the settings give it: read when the game starts and again after its pause dialog.
// While it is off the game plays no effect and lets no background music run; it never starts music.
class BlockSound {
public:
    BlockSound() { refresh(); }
    /// Reads the switch from the block-game settings again.
    void refresh();
    bool on() const { return _state == 1; }
    /// Plays an effect once when the switch is on.
    void play(const char* name) const;
    /// Stops the background music when the switch is off.
    void quietMusic() const;

private:
    int _state = 1;
};
