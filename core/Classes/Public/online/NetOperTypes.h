#pragma once

// The score-server client's records. Commands are queued by value, so every record is plain data of a fixed size.

#include <cstddef>
#include <cstdint>

/// One best value a game submits.
struct _best_value {
    int mode;
    int level;
    int value;
    char tab[32];  // value-table name
    char prop;     // '1' higher is better, '0' lower is better
};

struct _tab_name {
    int mode;
    int level;
    char tab[16];
};

/// The most entries one submission or query carries.
constexpr int kMaxNetEntries = 16;

enum class NetCmdKind : int {
    GameId = 1,
    ModifyName = 2,
    SetBestValue = 3,
    GetBestValue = 4,
    GetMyRank = 5,
    GetTotalRank = 6,
    GetScoreRank = 7,
    GetMyPosition = 9,
    SetDareValue = 10,
};

struct _net_oper_cmd;

struct _cmd_get_game_id {
    char dev_id[48];
    void (*save_fn)(int userId);
    int (*callback)(void* held);
    _net_oper_cmd* held;  // waits for the new user id; freed by the worker
};

// Every kind after the first starts with the same three fields, so a user creation can fill in `user_id` of a held
// command whatever its kind.
struct _cmd_head {
    int game_id;
    int user_id;
    char dev_id[48];
};

struct _cmd_modify_username {
    _cmd_head head;
    char user_name[32];
    void (*save_fn)(const char* name);
};

struct _cmd_set_bestvalue {
    _cmd_head head;
    struct {
        int mode;
        int level;
        int value;
        char tab[32];
        char prop;
    } entries[kMaxNetEntries];
    int count;
};

struct _cmd_get_bestvalue {
    _cmd_head head;
    _tab_name tabs[kMaxNetEntries];
    int count;
};

struct _cmd_get_rank {
    _cmd_head head;
    int mode;
    int level;
    char tab[32];
    char user_name[64];
    int count;
};

/// The records of commands 5 (the player's rank) and 6 (the total ranking): both are a rank query.
using _cmd_get_myrank = _cmd_get_rank;
using _cmd_get_totalrank = _cmd_get_rank;

struct _cmd_get_mycrank {
    _cmd_head head;
    int mode;
    int level;
    char tab[32];
    char user_name[64];
    char prop;
    int score;
};

struct _cmd_get_my_position {
    _cmd_head head;
    int mode;
    int level;
    char tab[32];
};

/// One queued command: its kind and the record of that kind.
struct _net_oper_cmd {
    NetCmdKind kind;
    union {
        _cmd_get_game_id gameId;
        _cmd_head head;
        _cmd_modify_username modifyName;
        _cmd_set_bestvalue setBest;  // also the dare values
        _cmd_get_bestvalue getBest;
        _cmd_get_rank rank;  // my rank and total rank
        _cmd_get_mycrank scoreRank;
        _cmd_get_my_position position;
    };
};

/// The three counts of a score-rank reply, in the server's order; the second is the players the score beat.
struct _net_res_mycrank {
    int counts[3];
};

struct _cmd_res_my_position {
    int user_id;
    int value;
    char name[32];
    int position;  // 1 is first
};

struct _cmd_res_rank {
    int kind;  // 5 or 6
    int user_id;
    int value;
    char name[64];
    char position;
};

/// A search result of kind 4, as the command client returns it.
struct _cmd_res_bestvalue {
    int values[4];
};

struct _custom_cmd_data {
    char* bytes;
    int length;
    int command;
};
