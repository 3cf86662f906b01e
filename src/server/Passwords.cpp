/*
 * Stretches passwords with PBKDF2 over HMAC-SHA-256, builds and checks their stored form, and
 * draws random salts and passwords. The layers build on one another: the block compression feeds
 * the padded hash, which feeds an HMAC whose key states are prepared once, which PBKDF2 repeats
 * for each round. A stored hash names its own rounds, so checking a password repeats exactly the
 * work that made it and older hashes go on matching. No mutable state is shared between calls.
 */
#include "server/Passwords.h"

#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace zelta::server {

namespace {

// SHA-256 (FIPS 180-4), with the state exposed: PBKDF2 hashes the same two
// padded keys hundreds of thousands of times, so each HMAC starts from their
// states computed once (as every serious implementation does) instead of
// hashing them again.
constexpr quint32 K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01,
    0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc,
    0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116, 0x1e376c08,
    0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

using State = std::array<quint32, 8>;
constexpr State initialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
inline quint32 rotr(quint32 x, int n) { return (x >> n) | (x << (32 - n)); }

// Mixes one 64-byte block, given as 16 big-endian words, into the state in place. The sums rely on
// quint32 wrapping modulo 2^32.
void compress(State& h, const quint32 block[16])
{
    quint32 w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = block[i];
    for (int i = 16; i < 64; ++i) {
        const quint32 s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const quint32 s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    quint32 a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
        const quint32 t1 = hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
        const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding the earlier state back is what keeps a compression from being run backwards.
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
}

// Hashes bytes after `before` bytes already compressed into the state
// (a multiple of 64), and returns the digest's eight words.
State finish(State h, quint64 before, const QByteArray& bytes)
{
    QByteArray data = bytes;
    // The length covers the earlier bytes too: a 32-byte message after a 64-byte key block counts
    // as (64 + 32) * 8 = 768 bits.
    const quint64 bits = (before + quint64(bytes.size())) * 8;
    data.append(char(0x80));
    // Leaves 8 bytes of the last block for the length. A 3-byte message grows to 4 with the
    // marker, then to 56, and fills one block of 64; a 56-byte message no longer fits and takes
    // two.
    while (data.size() % 64 != 56)
        data.append(char(0));
    for (int i = 7; i >= 0; --i)
        data.append(char(bits >> (i * 8)));
    quint32 block[16];
    for (qsizetype at = 0; at < data.size(); at += 64) {
        for (int i = 0; i < 16; ++i) {
            const auto* p = reinterpret_cast<const uchar*>(data.constData() + at + i * 4);
            block[i] = quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
        }
        compress(h, block);
    }
    return h;
}

QByteArray bytesOf(const State& h, int words = 8)
{
    QByteArray out(words * 4, 0);
    for (int i = 0; i < words; ++i)
        for (int j = 0; j < 4; ++j)
            out[i * 4 + j] = char(h[i] >> (24 - 8 * j));
    return out;
}

// The states after the HMAC key padded with ipad and with opad.
struct HmacKey {
    State inner = initialState, outer = initialState;
    explicit HmacKey(QByteArray key)
    {
        // HMAC's rule for long keys: a 70-byte password is replaced by its 32-byte hash, while one
        // of 64 bytes is used as it is. Both then fill exactly one block, padded with zeros where
        // short.
        if (key.size() > 64)
            key = bytesOf(finish(initialState, 0, key));
        key = key.leftJustified(64, '\0');
        quint32 in[16], out[16];
        for (int i = 0; i < 16; ++i) {
            quint32 word = 0;
            for (int j = 0; j < 4; ++j)
                word = word << 8 | uchar(key[i * 4 + j]);
            in[i] = word ^ 0x36363636;
            out[i] = word ^ 0x5c5c5c5c;
        }
        // Each state has now absorbed one 64-byte block, which is why mac passes 64 as the bytes
        // already hashed.
        compress(inner, in);
        compress(outer, out);
    }
    State mac(const QByteArray& message) const { return finish(outer, 64, bytesOf(finish(inner, 64, message))); }
    // HMAC of a 32-byte message given as words: two compressions.
    State macOfDigest(const State& message) const
    {
        quint32 block[16] = {};
        for (int i = 0; i < 8; ++i)
            block[i] = message[i];
        block[8] = 0x80000000;
        // The padding that finish would add, written directly: the marker bit in word 8 and 768
        // bits in word 15. Word 14, the upper half of the length, stays zero.
        block[15] = (64 + 32) * 8;
        State h = inner;
        compress(h, block);
        // Only the first eight words change. The inner digest is also 32 bytes after a 64-byte key
        // block, so the same padding serves the outer hash.
        for (int i = 0; i < 8; ++i)
            block[i] = h[i];
        h = outer;
        compress(h, block);
        return h;
    }
};

// The stored form of a user's password: "pbkdf2-sha256$ROUNDS$HEX". Hashes
// stored before it are bare hex of an older count of rounds.
const QString storedPrefix = QStringLiteral("pbkdf2-sha256$");
// Changing this number would stop every bare hex hash from matching and alter what hashPassword
// returns.
constexpr int formerRounds = 20000;

// The rounds a stored hash was made with and its hex; 0 when not recognised.
int roundsOf(const QString& stored, QString* hex)
{
    // Text without the prefix is taken whole as hex and not validated; anything other than the
    // right 64 digits simply fails the later comparison.
    if (!stored.startsWith(storedPrefix)) {
        *hex = stored;
        return formerRounds;
    }
    const QStringList parts = stored.mid(storedPrefix.size()).split(QLatin1Char('$'));
    bool ok = false;
    // "pbkdf2-sha256$1000$ab12" leaves the parts "1000" and "ab12", giving 1000 rounds. A missing
    // or extra "$", or a count that is not a positive int, gives 0 and leaves hex untouched.
    const int rounds = parts.size() == 2 ? parts[0].toInt(&ok) : 0;
    if (!ok || rounds < 1)
        return 0;
    *hex = parts[1];
    return rounds;
}

QString hexOfPbkdf2(const QString& password, const QByteArray& salt, int rounds)
{
    return QString::fromLatin1(pbkdf2(password.toUtf8(), salt, rounds, 32).toHex());
}

bool sameText(const QString& computed, const QString& expected)
{
    // Compare without stopping at the first difference.
    if (computed.size() != expected.size())
        return false;
    // Any differing bit stays set in diff. The computed text comes from toHex in lower case, so
    // only the stored side is folded.
    int diff = 0;
    for (int i = 0; i < computed.size(); ++i)
        diff |= computed[i].unicode() ^ expected[i].toLower().unicode();
    return diff == 0;
}

} // namespace

QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    const HmacKey key(password);
    QByteArray out;
    // Each pass yields 32 bytes, numbered from 1 as PBKDF2 requires: a length of 32 takes one
    // pass, while 40 takes two and the 64 bytes are cut to 40.
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray index(4, 0);
        index[0] = char(block >> 24);
        index[1] = char(block >> 16);
        index[2] = char(block >> 8);
        index[3] = char(block);
        // The first round hashes salt and block number, whose length varies, so it needs the
        // general mac; later rounds hash 32-byte digests and take the shorter path.
        State u = key.mac(salt + index);
        State t = u;
        // Starts at 1 because the first round is already done: 600000 iterations mean 599999
        // passes here. A count below 1 gives the same result as 1.
        for (int i = 1; i < iterations; ++i) {
            u = key.macOfDigest(u);
            for (int j = 0; j < 8; ++j)
                t[j] ^= u[j];
        }
        out += bytesOf(t);
    }
    return out.left(length);
}

QString hashPassword(const QString& password, const QByteArray& salt)
{
    return hexOfPbkdf2(password, salt, formerRounds);
}

QString storedPasswordHash(const QString& password, const QByteArray& salt, int rounds)
{
    return storedPrefix + QString::number(rounds) + QLatin1Char('$') + hexOfPbkdf2(password, salt, rounds);
}

bool passwordNeedsRehash(const QString& stored, int rounds)
{
    QString hex;
    // The prefix is tested first because bare hex reports 20000 rounds and would look strong
    // enough against a lower target such as 1000. An unrecognised form reports 0 and so asks for a
    // rehash.
    return !stored.startsWith(storedPrefix) || roundsOf(stored, &hex) < rounds;
}

QByteArray newSalt()
{
    QByteArray salt(16, 0);
    // The system generator draws from the operating system's secure source; bounded(256) gives 0
    // to 255, so every byte value is possible.
    for (char& c : salt)
        c = char(QRandomGenerator::system()->bounded(256));
    return salt;
}

bool passwordMatches(const QString& password, const QString& saltHex, const QString& stored)
{
    QString hex;
    const int rounds = roundsOf(stored, &hex);
    // A malformed stored value matches no password, and no stretching is spent on it.
    if (rounds == 0)
        return false;
    return sameText(hexOfPbkdf2(password, QByteArray::fromHex(saltHex.toLatin1()), rounds), hex);
}

QString randomPassword(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString p;
    // sizeof counts the terminating zero, hence the 1 taken off: indexes run from 0 to 35. Each
    // character adds about 5.17 bits, so 20 of them give about 103.
    for (int i = 0; i < length; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return p;
}

} // namespace zelta::server
