/*
 * Puts a layer in front of SQLite's default VFS, through which writes can be made to fail as on a
 * full disk or the process killed at a chosen write. While a FaultyDisk exists the layer is the
 * default VFS, so a connection has to be opened after the constructor has run to be affected.
 * Files opened that way carry the layer's method table, which passes calls on to the real file;
 * only writeFile consults the switches. The switches and the write counter belong to the process,
 * not to an instance.
 */
#include "FaultyDisk.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <sqlite3.h>

namespace zelta::test {

namespace {

std::atomic<bool> full{false};
std::atomic<long long> writeCount{0};
// Zero means no kill: the counter is raised before the comparison, so the first write already
// compares as 1.
std::atomic<long long> killAt{0};
sqlite3_vfs* real = nullptr;

// A file of the full disk: the real file follows it in the same block.
struct File {
    // Has to be the first member: SQLite passes a sqlite3_file pointer, and realOf casts it back
    // to File.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int closeFile(sqlite3_file* f)
{
    sqlite3_file* r = realOf(f);
    // pMethods is null if the real file was never opened, and then there is nothing to close.
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int readFile(sqlite3_file* f, void* buf, int n, sqlite3_int64 at)
{
    return realOf(f)->pMethods->xRead(realOf(f), buf, n, at);
}
int writeFile(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    // Counted before the other check, so writes refused as full count too. The kill comes before
    // the data reaches the real file, and SIGKILL cannot be caught, so no destructor or rollback
    // runs.
    if (++writeCount == killAt)
        std::raise(SIGKILL);
    if (full)
        return SQLITE_FULL;
    return realOf(f)->pMethods->xWrite(realOf(f), buf, n, at);
}
int truncateFile(sqlite3_file* f, sqlite3_int64 size) { return realOf(f)->pMethods->xTruncate(realOf(f), size); }
int syncFile(sqlite3_file* f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return realOf(f)->pMethods->xFileSize(realOf(f), size); }
int lockFile(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int unlockFile(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int sectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int deviceCharacteristics(sqlite3_file* f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
// Shared memory goes straight to the real file, so changes made through it are neither counted nor
// refused.
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), region, size, extend, out);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) { return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags); }
void shmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }

// Version 2: no memory-mapped pages, every write goes through writeFile.
const sqlite3_io_methods methods = {
    2,           closeFile, readFile,   writeFile, truncateFile, syncFile,   fileSize,
    lockFile,    unlockFile, checkReservedLock, fileControl, sectorSize, deviceCharacteristics,
    shmMap,      shmLock,   shmBarrier, shmUnmap, nullptr,      nullptr};

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = reinterpret_cast<File*>(f);
    // SQLite allocates szOsFile bytes, set in the constructor to the size of File plus that of the
    // real file, so the real one fits right behind.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    std::memset(file->real, 0, size_t(real->szOsFile));
    const int rc = real->xOpen(real, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Mirroring the real
    // file's state avoids closing one that never opened.
    file->base.pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}

int deleteFile(sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); }
int access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int fullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }
void* dlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void dlError(sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); }
void (*dlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return real->xDlSym(real, handle, symbol); }
void dlClose(sqlite3_vfs*, void* handle) { real->xDlClose(real, handle); }
int randomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int sleep(sqlite3_vfs*, int micro) { return real->xSleep(real, micro); }
int currentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int lastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError ? real->xGetLastError(real, n, out) : 0; }
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); }

// Has static storage because SQLite keeps the pointer it is given at registration.
sqlite3_vfs vfs;

} // namespace

FaultyDisk::FaultyDisk()
{
    // Done once only: with the layer registered, the default lookup would return the layer itself
    // and its calls would never reach the real VFS.
    if (!real) {
        real = sqlite3_vfs_find(nullptr);
        vfs = sqlite3_vfs{2,
                          int(sizeof(File)) + real->szOsFile,
                          real->mxPathname,
                          nullptr,
                          "zelta-disco-com-falhas",
                          nullptr,
                          openFile,
                          deleteFile,
                          access,
                          fullPathname,
                          dlOpen,
                          dlError,
                          dlSym,
                          dlClose,
                          randomness,
                          sleep,
                          currentTime,
                          lastError,
                          currentTimeInt64,
                          nullptr,
                          nullptr,
                          nullptr};
    }
    // Each new instance starts with both switches off, but writeCount runs on from earlier ones.
    full = false;
    killAt = 0;
    sqlite3_vfs_register(&vfs, 1);
}

FaultyDisk::~FaultyDisk()
{
    // Connections still open keep the layer's methods, so their writes have to get through again.
    full = false;
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
}

void FaultyDisk::fill() { full = true; }

void FaultyDisk::empty() { full = false; }

// The number is counted from the start of the process: with writes() at 10, passing 13 kills at
// the third write from now.
void FaultyDisk::killAtWrite(long long write) { killAt = write; }

long long FaultyDisk::writes() const { return writeCount; }

} // namespace zelta::test
