#pragma once

// How long a test waits for an event (a reply, a push, the peer recording a call, another process's output)
// before it fails: long enough for a machine loaded by other builds. A test that passes returns as soon as
// the event comes, so the bound costs nothing there. Header-only, so any test folder can use it.
namespace support {

constexpr int EventWaitMs = 60000;

} // namespace support
