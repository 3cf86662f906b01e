#pragma once
// A database disk that fails when a test says so: a SQLite file system over
// the real one, the default of the process while the object lives. Full, its
// writes fail as on a full disk (SQLITE_FULL, "database or disk is full");
// set to kill, the process dies at the chosen write, as in a power cut or a
// kill -9, with everything written before it on the disk.
namespace zelta::test {

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void fill();
    void empty();
    // The process is killed at the given write (the first is 1).
    void killAtWrite(long long write);
    // Writes asked of the disk so far.
    long long writes() const;
};

} // namespace zelta::test
