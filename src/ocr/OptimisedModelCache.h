#pragma once

#include <string>

// Models as the runtime optimised them for this processor, with our own rewrite applied, kept
// between program runs so that the optimisation (two session creations) is paid once.
// An entry is named after the model and a key of everything the saved form depends on: the
// model file (its path, size and modification time), the runtime's version, this processor's
// features and the version of our rewrites. Only the newest entry of a model is kept.
namespace optimisedmodels {

// Process-wide folder of the entries; empty (the default) keeps nothing between runs.
void setFolder(const std::string &folder);
std::string folder();

// The entry's key: a 64-bit hash, in hexadecimal, of the above; empty when the model file
// cannot be looked at.
std::string key(const std::string &modelPath, const std::string &runtimeVersion);

// The path of the entry of model `name` under `key`; empty when there is none.
std::string entry(const std::string &name, const std::string &key);

// Stores the bytes (written to a temporary file, then renamed into place) and removes the
// model's older entries. False when the folder is not set or cannot be written.
bool write(const std::string &name, const std::string &key, const std::string &bytes);

// Removes the entry (one the runtime refused).
void remove(const std::string &name, const std::string &key);

// A new empty file for the runtime to save an optimised model into: in the folder when it is
// set, else in the temporary folder. Empty when none can be made.
std::string scratchFile();

} // namespace optimisedmodels
