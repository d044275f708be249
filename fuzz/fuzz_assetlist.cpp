// Fuzzes the decoding of the service's asset-list answer (GET /admin/assets_info) as the client
// does it. The first line of an input is the answer's content type, the rest its body.
#include "documentfuzz.h"
#include "core/service/customjsondecoder.h"
#include "core/service/jsonserializableconverter.h"
#include "core/wire/assetinfo.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    velko::registerJsonFactory<velko::wire::AssetInfo>(
        velko::generatedMapping(), &velko::wire::AssetInfo::fromJson);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    velko::RawResponse raw;
    raw.statusCode = 200;
    raw.contentType = lineEnd < 0 ? QByteArray("application/json") : input.left(lineEnd);
    raw.body = lineEnd < 0 ? input : input.mid(lineEnd + 1);
    const velko::JsonSerializableConverter converter{
        velko::CustomJsonDecoder(velko::generatedMapping())};
    // Any answer ends as a list or a decode error; an exception escaping would end the program.
    converter.convertResponse<QList<velko::wire::AssetInfo>>(raw);
    return 0;
}
