#pragma once

#include <functional>

// Threads are the platform's identifiers kept in a long; 0 means no thread.

/// Sets *running (when given) and starts a joinable thread running fn(arg). 0, with *running false, on failure.
long PUB_CreateThread(void* (*fn)(void*), void* arg, bool* running);
/// Clears *running, joins and zeroes the handle; nothing for a handle of 0. The body polls its running flag.
int PUB_ExitThread(long* handle, bool* running);
/// Runs `task` on a detached thread after `delayMs` milliseconds. 0 when the thread could not start.
long PUB_CreateThreadExFun0(std::function<void()> task, unsigned delayMs);
/// Sleeps `ms` milliseconds; 0 means 20.
void PUB_Sleep(unsigned ms);
