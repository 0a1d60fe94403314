// Every game's saved game, read back from whatever the file holds. The first byte picks the game.
#include <cstdint>
#include <string>

#include "hexagon/HexBoard.h"
#include "pills/PillBoard.h"
#include "placement/PlacementSave.h"
#include "shared/GameSetMode.h"
#include "stacking/StackBoard.h"
#include "star/PlayScene.h"
#include "star/StarBoard.h"

// The first byte modulo 6 picks the decoder; the rest is the save.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t game = data[0];
    const uint8_t* bytes = data + 1;
    const size_t n = size - 1;
    // Built with its length, so zero bytes inside the save reach the text readers.
    const std::string text(reinterpret_cast<const char*>(bytes), n);
    switch (game % 6) {
        case 0:
            HexData::decode(bytes, n);
            break;
        case 1:
            PillBoard::decode(bytes, n);
            break;
        case 2: {
            StackBoard board;
            board.decode(bytes, n);
            break;
        }
        case 3:
            // The selector's top bit picks the mode: 0x03 reads as hex, 0x81 (129 % 6 is 3) as
            // free.
            decodePlacementSave(text, game & 0x80 ? GAME_SET_MODE_FREE : GAME_SET_MODE_HEX);
            break;
        case 4: {
            StarSave save;
            decodeStarSave(text, save);
            break;
        }
        default: {
            StarBoard board;
            board.parse(text);
            // Called whatever parse() made of the text, so even a rejected save has to leave a
            // board that can be counted.
            board.mostCommonColour();
            break;
        }
    }
    return 0;
}
