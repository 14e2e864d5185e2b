// The eight operations of the script host: the only door between the plug-in and the game. The door
// is one record, handed to the plug-in before it attaches: the Windows binding fills it from the
// host's exports, the substitute host and the benchmark's replay host from their own functions.
#pragma once
#include <cstdint>

namespace orv::host {

using ScriptEntry = void (*)();
// key code, repeat count, scan code, extended, Alt held, was down before, is up now
using KeyboardHandlerFn = void (*)(uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t);

struct Door {
    void (*scriptRegister)(void* module, ScriptEntry entry);
    void (*scriptUnregister)(void* module);
    void (*keyboardHandlerRegister)(KeyboardHandlerFn handler);
    void (*keyboardHandlerUnregister)(KeyboardHandlerFn handler);
    void (*scriptWait)(uint32_t ms);
    void (*nativeInit)(uint64_t hash);
    void (*nativePush64)(uint64_t word);
    uint64_t* (*nativeCall)();
};

// The plug-in calls through the door it was last handed.
void OpenDoor(const Door& door);

// The plug-in's calls through the door.
void ScriptRegister(void* module, ScriptEntry entry);
void ScriptUnregister(void* module);
void KeyboardHandlerRegister(KeyboardHandlerFn handler);
void KeyboardHandlerUnregister(KeyboardHandlerFn handler);
void ScriptWait(uint32_t ms);
void NativeInit(uint64_t hash);
void NativePush64(uint64_t word);
uint64_t* NativeCall();

} // namespace orv::host
