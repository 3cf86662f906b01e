#pragma once
// The local time zone of a program that works out many local times.

namespace zelta {

// Without TZ the C library looks at /etc/localtime again for every local
// time it works out (a stat of the file each time): reading a batch of
// 100,000 cheques spent a fifth of its time there. When TZ is not set and
// the file exists, TZ names that same file, so the zone is the same and the
// file is read once. Call it first thing in main, before any thread starts.
void fixLocalTimeZone();

} // namespace zelta
