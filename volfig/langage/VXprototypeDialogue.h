#pragma once
// A prototype made from the prototype dialog (command 95): its four fields
// are the title, the given objects, the result and the template sentence.
// The block the figure text would hold is written from the figure's objects
// (the given objects' sentences, then those of the objects the result needs,
// the interface with default prompts) and read into the figure's table as
// any block is.
namespace volfig {

struct TfigureVolfig;

// True when the prototype was read into the figure's table (the menus are
// then asked to be updated). False after the error was reported; the
// dialog's field under test (champEnEssai) tells which field failed, and
// nothing is kept.
bool definitPrototypeDialogue(TfigureVolfig& f);

}  // namespace volfig
