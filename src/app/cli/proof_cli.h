#pragma once

#include <QString>
#include <memory>

namespace vex {

class ColourProof;
class CommandLine;
class Printer;
struct AppContext;

// The proof that --proof asks for, with the intent and black point
// compensation of --intent and --bpc; none without --proof. Throws
// ProfileError for a profile file that cannot be used, Error when the
// printer has no profile known.
std::unique_ptr<ColourProof> commandLineProof(const CommandLine& commandLine, Printer& printer);

// --gamut: the sheet's colours, each with its proof, the colour difference
// and whether the printer reaches it, on standard output. Nothing is
// written when anything fails.
void writeGamutCommand(AppContext& context, const CommandLine& commandLine);

}  // namespace vex
