// shipcheck --content DIR [--unbuilt FILE] [--one-way FILE]
//
// Checks the compiled ship in DIR (bin/ rooms and tables, evx/ scripts):
// prints one line per breach, naming the room and cell, then the checks
// skipped because rooms are not built yet. Exit code 1 on any breach.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tools/shipcheck/ship_checks.h"

int main(int argc, char** argv) {
    std::string content, unbuilt, oneWay;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--content")) content = argv[i + 1];
        else if (!std::strcmp(argv[i], "--unbuilt")) unbuilt = argv[i + 1];
        else if (!std::strcmp(argv[i], "--one-way")) oneWay = argv[i + 1];
    }
    if (content.empty()) {
        std::fprintf(stderr, "usage: shipcheck --content DIR [--unbuilt FILE] [--one-way FILE]\n");
        return 2;
    }
    auto ship = std::make_unique<shipcheck::Ship>();   // both heroines' rooms: too large for the stack
    std::vector<std::string> errors;
    shipcheck::LoadShip(content, unbuilt, oneWay, ship.get(), &errors);
    for (const std::string& e : errors) std::printf("%s\n", e.c_str());
    shipcheck::Report report = shipcheck::CheckShip(*ship);
    for (const shipcheck::Breach& b : report.breaches) std::printf("%s\n", b.Text().c_str());
    for (const std::string& s : report.skipped) std::printf("skipped: %s\n", s.c_str());
    std::printf("%zu breaches, %zu rooms not built yet\n", report.breaches.size() + errors.size(), ship->unbuilt.size());
    return report.breaches.empty() && errors.empty() ? 0 : 1;
}
