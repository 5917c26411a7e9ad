#include "Program.h"
#include "ProgramOptions.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const vyr::ProgramOptions::ParseResult parsed = vyr::ProgramOptions::Parse(arguments);
    if (!parsed.ok()) {
        std::cerr << "vyr: " << parsed.error << "\n"
                  << "Try 'vyr --help'.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << vyr::ProgramOptions::Usage();
        return 0;
    }
    vyr::Program program(parsed.options);
    return program.Run(std::cout, std::cerr);
}
