// "MorvikSettingChange" messages from the session bus: arguments of any
// type and content decoded into a notification, which the daemon's handler
// then acts on (no display, no bus reached).
#include "DealwithMessage.h"
#include "FuzzHome.h"
#include "KRDistributedCenter.h"
#include "MorvikPrefs/AppPreferences.h"

#include <QApplication>
#include <QVariant>

namespace {

DealwithMessage* g_handler = nullptr;

// Reads the input as a sequence of typed values.
struct Reader {
    const uint8_t* data;
    size_t size;
    // Past the end of the input this gives 0 and leaves data where it is, so the decoders below
    // finish on input of any length.
    uint8_t byte() { return size ? (--size, *data++) : 0; }
    int32_t int32()
    {
        // Most significant byte first: 00 00 01 02 gives 258. Missing bytes count as 0, so a lone
        // 01 gives 16777216.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return static_cast<int32_t>(v);
    }
    QString text()
    {
        // std::min takes size by reference and so sees it after byte() has used up the length
        // byte; with one byte left, n is 0.
        const size_t n = std::min<size_t>(byte() % 24, size);
        QString s = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(n));
        data += n;
        size -= n;
        return s;
    }
    QVariant value()
    {
        switch (byte() % 6) {
        case 0: return int32();
        case 1: return bool(byte() & 1);
        case 2: return text();
        case 3: return double(int32()) / 7.0;
        case 4: return QVariantList{int32(), text()};
        default: return QVariant();
        }
    }
};

const char* const kKeys[] = {"value1", "value2", "value3", "value4", "code", "Code", ""};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzHome::setUp();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    ::setenv("MORVIK_TIME_SCALE", "0", 1);
    MorvikAction::AppPreferences().setBool(MorvikAction::kPrefOSDTag, false);
    // Built after the environment is set, as Qt picks its platform here; static, so that it
    // outlives this call.
    static QApplication app(*argc, *argv);
    g_handler = new DealwithMessage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader in{data, size};
    QVariantList arguments;
    // 0 is a text and a map, 1 two texts, 2 a text alone, 3 a number and a map.
    const int shape = in.byte() % 4;
    arguments << (shape == 3 ? QVariant(in.int32()) : QVariant(in.text()));
    if (shape != 2) {
        QVariantMap map;
        for (int n = in.byte() % 6; n > 0; --n) {
            const uint8_t k = in.byte();
            // Below 200 a listed key is used (9 gives "value3"), otherwise text from the input; a
            // repeated key replaces the earlier value.
            map.insert(k < 200 ? QString::fromLatin1(kKeys[k % 7]) : in.text(), in.value());
        }
        arguments << (shape == 1 ? QVariant(in.text()) : QVariant(map));
    }
    if (const auto n = KRDistributedCenter::decode("MorvikSettingChange", arguments))
        g_handler->apReportPro(*n);
    return 0;
}
