/*
 * Opens the CUPS shared library at run time and fills a table of function pointers from it, so the
 * program needs no link-time dependency on it. The first call to the public entry point runs the
 * loader, which looks up each symbol by name; the outcome, good or bad, is kept in one static that
 * later calls share. The table is handed out only when every lookup succeeded, so callers can use
 * its entries without null checks.
 */
#include "printing/cups/cups_library.h"

#include <dlfcn.h>

namespace vex::cups_library {

namespace {

struct Loaded {
    // Value-initialised, so entries after the first failed lookup stay null instead of holding
    // garbage.
    Functions functions{};
    // Borrowed from the dynamic loader, so nothing here frees it; null after a successful load.
    const char* error = nullptr;
    bool ok = false;
};

// Function is deduced from the table member, which takes its type from the CUPS header. The cast
// accepts any address, so neither compiler nor loader notices if a name is paired with the wrong
// member.
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// RTLD_NOW resolves the library's own undefined symbols during dlopen, so a broken dependency
// shows up here as a load failure and not in the middle of a later call. RTLD_LOCAL keeps its
// symbols from satisfying lookups by libraries loaded afterwards.
Loaded loadOnce() {
    Loaded loaded;
    // The library stays loaded for the rest of the run.
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        loaded.error = dlerror();
        return loaded;
    }
    Functions& f = loaded.functions;
    // The && chain stops at the first symbol that is missing: if httpGet were absent, httpUpdate
    // and httpRead2 would not be looked up. One absent function therefore rejects the whole
    // library, and a new table member needs its own line here or it stays null while ok is true.
    loaded.ok = find(library, "cupsGetNamedDest", f.getNamedDest) &&
                find(library, "cupsEnumDests", f.enumDests) &&
                find(library, "cupsCopyDest", f.copyDest) &&
                find(library, "cupsGetOption", f.getOption) &&
                find(library, "cupsGetDestMediaCount", f.getDestMediaCount) &&
                find(library, "cupsGetDestMediaByIndex", f.getDestMediaByIndex) &&
                find(library, "cupsGetDestMediaDefault", f.getDestMediaDefault) &&
                find(library, "pwgMediaForPPD", f.pwgMediaForPPD) &&
                find(library, "pwgMediaForLegacy", f.pwgMediaForLegacy) &&
                find(library, "cupsFindDestDefault", f.findDestDefault) &&
                find(library, "cupsFindDestSupported", f.findDestSupported) &&
                find(library, "ippGetCount", f.ippGetCount) &&
                find(library, "ippGetString", f.ippGetString) &&
                find(library, "ippGetInteger", f.ippGetInteger) &&
                find(library, "ippGetCollection", f.ippGetCollection) &&
                find(library, "cupsFreeDests", f.freeDests) &&
                find(library, "cupsCopyDestInfo", f.copyDestInfo) &&
                find(library, "cupsFreeDestInfo", f.freeDestInfo) &&
                find(library, "ippGetResolution", f.ippGetResolution) &&
                find(library, "cupsAddOption", f.addOption) &&
                find(library, "cupsFreeOptions", f.freeOptions) &&
                find(library, "cupsCreateDestJob", f.createDestJob) &&
                find(library, "cupsCancelDestJob", f.cancelDestJob) &&
                find(library, "cupsStartDestDocument", f.startDestDocument) &&
                find(library, "cupsWriteRequestData", f.writeRequestData) &&
                find(library, "cupsFinishDestDocument", f.finishDestDocument) &&
                find(library, "cupsLastErrorString", f.lastErrorString) &&
                find(library, "cupsLastError", f.lastError) &&
                find(library, "httpConnect2", f.httpConnect2) &&
                find(library, "httpClose", f.httpClose) &&
                find(library, "cupsServer", f.server) &&
                find(library, "cupsUser", f.user) &&
                find(library, "ippPort", f.ippPort) &&
                find(library, "cupsEncryption", f.encryption) &&
                find(library, "ippNewRequest", f.ippNewRequest) &&
                find(library, "ippAddString", f.ippAddString) &&
                find(library, "ippAddStrings", f.ippAddStrings) &&
                find(library, "cupsDoRequest", f.doRequest) &&
                find(library, "ippFindAttribute", f.ippFindAttribute) &&
                find(library, "ippDelete", f.ippDelete) &&
                find(library, "cupsConnectDest", f.connectDest) &&
                find(library, "ippFirstAttribute", f.ippFirstAttribute) &&
                find(library, "ippNextAttribute", f.ippNextAttribute) &&
                find(library, "ippGetName", f.ippGetName) &&
                find(library, "ippGetValueTag", f.ippGetValueTag) &&
                find(library, "ippGetBoolean", f.ippGetBoolean) &&
                find(library, "ippGetOctetString", f.ippGetOctetString) &&
                find(library, "ippGetStatusCode", f.ippGetStatusCode) &&
                find(library, "httpGetFd", f.httpGetFd) &&
                find(library, "cupsGetResponse", f.getResponse) &&
                find(library, "httpSetTimeout", f.httpSetTimeout) &&
                find(library, "httpReconnect2", f.httpReconnect2) &&
                find(library, "httpClearFields", f.httpClearFields) &&
                find(library, "httpSetField", f.httpSetField) &&
                find(library, "httpGetField", f.httpGetField) &&
                find(library, "httpGet", f.httpGet) &&
                find(library, "httpUpdate", f.httpUpdate) &&
                find(library, "httpRead2", f.httpRead2);
    // Because the chain stopped at the failure, the loader's latest error is about that very
    // symbol.
    if (!loaded.ok) loaded.error = dlerror();
    return loaded;
}

}  // namespace

const Functions* load(const char** why) {
    // Initialisation of a local static runs once even when threads arrive together; the others
    // wait for it. A failure is kept too, so installing the library later has no effect until the
    // program restarts.
    static const Loaded loaded = loadOnce();
    // Written on success as well, where it sets the caller's pointer to null.
    if (why) *why = loaded.error;
    // Points into the static, so the caller must not free it and may keep it for the rest of the
    // run.
    return loaded.ok ? &loaded.functions : nullptr;
}

}  // namespace vex::cups_library
