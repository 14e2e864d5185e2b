// The eight operations of the script host: the only door between the plug-in and the game.
// The Windows build forwards them to the host's exports; the substitute host implements them directly.
#pragma once
#include <cstdint>

namespace orv::host {

using ScriptEntry = void (*)();
// key code, repeat count, scan code, extended, Alt held, was down before, is up now
using KeyboardHandlerFn = void (*)(uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t);

void ScriptRegister(void* module, ScriptEntry entry);
void ScriptUnregister(void* module);
void KeyboardHandlerRegister(KeyboardHandlerFn handler);
void KeyboardHandlerUnregister(KeyboardHandlerFn handler);
void ScriptWait(uint32_t ms);
void NativeInit(uint64_t hash);
void NativePush64(uint64_t word);
uint64_t* NativeCall();

} // namespace orv::host
