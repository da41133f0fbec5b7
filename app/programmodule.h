#pragma once
// Parts of the program that bring large libraries with them (the web engine,
// the transfer library) are modules loaded on first use, so that the start
// does not pay for them.
#include <string>

// Opens the module of that file name: beside the program first, then at the
// place the build put it (builtPath, may be empty). Null when neither opens;
// `error` then says why.
void* LoadProgramModule(const std::string& fileName, const std::string& builtPath, std::string& error);
// The function the module exports under that name, or null.
void* ProgramModuleSymbol(void* module, const char* name);
