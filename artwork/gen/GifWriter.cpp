/*
 * Builds a looping GIF in memory from frames of equal size, then writes it out in one go. All
 * frames share one palette, so buildPalette has to see every frame before the first is encoded.
 * Each frame's pixels then pass through nearest to become palette indices, through lzw to become
 * variable-width codes, and through CodeWriter to become length-prefixed blocks.
 */
#include "GifWriter.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace MorvikArt {

namespace {
using Palette = std::vector<QRgb>;

// The most used colours, counted on a 5-bit-per-channel grid, then every
// pixel mapped to its nearest palette entry.
Palette buildPalette(const std::vector<QImage>& frames)
{
    std::unordered_map<uint32_t, uint64_t> counts;
    std::unordered_map<uint32_t, std::array<uint64_t, 3>> sums;
    for (const QImage& frame : frames)
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb c = line[x];
                // Keeps the top five bits of each channel: (200, 100, 50) gives 25, 12 and 6, so
                // bin 25 * 1024 + 12 * 32 + 6 = 25990.
                const uint32_t bin = (uint32_t(qRed(c) >> 3) << 10) | (uint32_t(qGreen(c) >> 3) << 5) | uint32_t(qBlue(c) >> 3);
                ++counts[bin];
                auto& s = sums[bin];
                s[0] += uint64_t(qRed(c));
                s[1] += uint64_t(qGreen(c));
                s[2] += uint64_t(qBlue(c));
            }
        }
    std::vector<std::pair<uint64_t, uint32_t>> bins;
    bins.reserve(counts.size());
    for (const auto& [bin, count] : counts)
        bins.emplace_back(count, bin);
    // Equal counts are ordered by bin number, since the map's own order is unspecified and the
    // same frames should give the same file.
    std::sort(bins.begin(), bins.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    Palette palette;
    for (size_t i = 0; i < bins.size() && i < 256; ++i) {
        const auto& s = sums[bins[i].second];
        const uint64_t n = bins[i].first;
        // The entry is the average of the real colours in the bin, so a flat colour alone in its
        // bin is kept exactly.
        palette.push_back(qRgb(int(s[0] / n), int(s[1] / n), int(s[2] / n)));
    }
    // The header promises 256 entries, so a short palette is padded with black.
    palette.resize(256, qRgb(0, 0, 0));
    return palette;
}

uint8_t nearest(const Palette& palette, QRgb c, std::unordered_map<QRgb, uint8_t>& cache)
{
    // Cached answers hold for one palette only; a different palette needs a fresh cache.
    if (auto it = cache.find(c); it != cache.end())
        return it->second;
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = qRed(c) - qRed(palette[size_t(i)]);
        const int dg = qGreen(c) - qGreen(palette[size_t(i)]);
        const int db = qBlue(c) - qBlue(palette[size_t(i)]);
        // Green differences weigh most and red least: being 10 off costs 400 in green, 300 in blue
        // and 200 in red. The largest sum, 585225, fits an int.
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        // Strictly less, so on a tie the lower index wins, which is the more used colour.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    cache.emplace(c, uint8_t(best));
    return uint8_t(best);
}

// Variable-length codes packed least significant bit first into sub-blocks
// of at most 255 bytes.
class CodeWriter {
public:
    // The code must fit in `bits`, or its upper bits would corrupt the next one. Writing 256 and
    // then 5, both in 9 bits, emits 0x00 and leaves one bit; the second call emits 0x0b and leaves
    // two. At most 7 bits wait between calls, so a 12-bit code fits the accumulator.
    void write(uint32_t code, int bits)
    {
        m_accumulator |= code << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            m_bytes.push_back(char(m_accumulator & 0xff));
            m_accumulator >>= 8;
            m_bitCount -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is padded with zero bits.
        if (m_bitCount > 0)
            m_bytes.push_back(char(m_accumulator & 0xff));
        QByteArray blocks;
        // 600 bytes become blocks of 255, 255 and 90, each after its length byte; a zero length
        // then ends the data.
        for (qsizetype i = 0; i < m_bytes.size(); i += 255) {
            const qsizetype n = std::min<qsizetype>(255, m_bytes.size() - i);
            blocks.append(char(n));
            blocks.append(m_bytes.constData() + i, n);
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    QByteArray m_bytes;
    uint32_t m_accumulator = 0;
    int m_bitCount = 0;
};

// LZW with 8-bit minimum code size: clear code 256, end code 257, codes grow
// to 12 bits, and the table starts over (with a clear code) when full.
QByteArray lzw(const std::vector<uint8_t>& indices)
{
    constexpr int kMinCodeSize = 8;
    constexpr uint32_t kClear = 1u << kMinCodeSize;
    constexpr uint32_t kEnd = kClear + 1;
    CodeWriter out;
    std::unordered_map<uint32_t, uint32_t> table;  // (prefix << 8 | byte) -> code
    int codeSize = kMinCodeSize + 1;
    uint32_t maxCode = kEnd;
    out.write(kClear, codeSize);
    // The code for the run matched so far; -1 means no pixel has been read yet.
    int64_t current = -1;
    for (uint8_t value : indices) {
        if (current < 0) {
            current = value;
            continue;
        }
        const uint32_t key = (uint32_t(current) << 8) | value;
        if (auto it = table.find(key); it != table.end()) {
            current = it->second;
            continue;
        }
        // The run can't be extended, so its code goes out and the longer run gets the next number.
        // Indices 7, 7, 7 write 7, store the pair as 258, then write 258.
        out.write(uint32_t(current), codeSize);
        ++maxCode;
        table.emplace(key, maxCode);
        // The code just added may be the next one written, so the width grows as soon as it no
        // longer fits: 512 needs 10 bits.
        if (maxCode >= (1u << codeSize))
            ++codeSize;
        // 4095 is the largest 12-bit code. The clear code still goes out at the old width, because
        // a reader narrows only after seeing it.
        if (maxCode == 4095) {
            out.write(kClear, codeSize);
            table.clear();
            codeSize = kMinCodeSize + 1;
            maxCode = kEnd;
        }
        current = value;
    }
    if (current >= 0)
        out.write(uint32_t(current), codeSize);
    out.write(kClear, codeSize);
    // The clear code before it put the reader back to 9 bits, so the end code uses that width
    // whatever codeSize is.
    out.write(kEnd, kMinCodeSize + 1);
    return char(kMinCodeSize) + out.finish();
}

void put16(QByteArray& out, int value)
{
    // Low byte first, as GIF requires: 300 becomes 2c 01. Only 0 to 65535 can be represented.
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}
} // namespace

bool writeAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delayCs)
{
    if (frames.empty())
        return false;
    const QSize size = frames.front().size();
    std::vector<QImage> rgb;
    for (const QImage& frame : frames) {
        if (frame.size() != size)
            return false;
        // RGB32 has four bytes per pixel, which the QRgb casts on the scan lines rely on.
        rgb.push_back(frame.convertToFormat(QImage::Format_RGB32));
    }
    const Palette palette = buildPalette(rgb);

    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0xf7));  // global colour table of 256 entries, 8-bit colour resolution
    out.append(char(0));     // background colour index
    out.append(char(0));     // square pixels
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop forever (the NETSCAPE2.0 application extension).
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    std::unordered_map<QRgb, uint8_t> cache;
    for (const QImage& frame : rgb) {
        out.append("\x21\xf9\x04", 3);
        out.append(char(0x04));  // dispose: leave in place; no transparency
        // The delay is in hundredths of a second, so 5 gives 20 frames per second.
        put16(out, delayCs);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));
        // Every frame starts at 0, 0 and covers the full canvas, so the previous one needs no
        // clearing.
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        out.append(char(0));  // no local colour table, not interlaced
        std::vector<uint8_t> indices;
        indices.reserve(size_t(size.width() * size.height()));
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            // A fixed alpha byte gives each colour a single cache key.
            for (int x = 0; x < size.width(); ++x)
                indices.push_back(nearest(palette, line[x] | 0xff000000u, cache));
        }
        out.append(lzw(indices));
    }
    out.append(char(0x3b));

    // The target is replaced only on commit, so a short write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return false;
    return file.commit();
}

} // namespace MorvikArt
