/*
 * Builds a mono 16-bit PCM WAV in memory: a 440 Hz sine sampled at 8000 Hz is stored as
 * little-endian pairs behind a 44-byte RIFF header.
 */
#include "wavtone.h"

#include <QtEndian>

#include <cmath>

namespace velko::test {

QByteArray wavTone(std::chrono::milliseconds length)
{
    const quint32 rate = 8000;
    // For 250 ms this gives 8000 * 250 / 1000 = 2000 samples, or 4000 data bytes.
    const quint32 samples = quint32(rate * length.count() / 1000);
    QByteArray data;
    for (quint32 i = 0; i < samples; ++i) {
        const qint16 sample = qint16(3000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(char(sample & 0xff)).append(char((sample >> 8) & 0xff));
    }
    QByteArray out;
    const auto u32 = [&out](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 4);
    };
    const auto u16 = [&out](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 2);
    };
    out.append("RIFF");
    // This counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36.
    u32(36 + quint32(data.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(quint32(data.size()));
    return out + data;
}

} // namespace velko::test
