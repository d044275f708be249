// The yardstick of the validate benchmark: a whole process that reads the given JSON files and
// parses each with nlohmann's plain parser, keeping the trees until it exits, and nothing else.
//
//   anchor_jsonparse <file> ...

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    std::vector<nlohmann::json> documents;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        documents.push_back(nlohmann::json::parse(text));
    }
    std::printf("%zu documents\n", documents.size());
    return 0;
}
