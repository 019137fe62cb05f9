#pragma once

// libcups, loaded when a print queue is first needed rather than when the
// program starts: the library brings some twenty others with it (TLS,
// Kerberos, service discovery), which a PDF export or a start-up that
// never reaches a queue has no use for. Only the declarations of the
// header are used; every function is reached through this table.
#include <cups/cups.h>

namespace vex::cups_library {

struct Functions {
    decltype(&::cupsGetNamedDest) getNamedDest;
    decltype(&::cupsEnumDests) enumDests;
    decltype(&::cupsCopyDest) copyDest;
    decltype(&::cupsGetOption) getOption;
    decltype(&::cupsGetDestMediaCount) getDestMediaCount;
    decltype(&::cupsGetDestMediaByIndex) getDestMediaByIndex;
    decltype(&::cupsGetDestMediaDefault) getDestMediaDefault;
    decltype(&::pwgMediaForPPD) pwgMediaForPPD;
    decltype(&::pwgMediaForLegacy) pwgMediaForLegacy;
    decltype(&::cupsFindDestDefault) findDestDefault;
    decltype(&::cupsFindDestSupported) findDestSupported;
    decltype(&::ippGetCount) ippGetCount;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippGetCollection) ippGetCollection;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsCopyDestInfo) copyDestInfo;
    decltype(&::cupsFreeDestInfo) freeDestInfo;
    decltype(&::ippGetResolution) ippGetResolution;
    decltype(&::cupsAddOption) addOption;
    decltype(&::cupsFreeOptions) freeOptions;
    decltype(&::cupsCreateDestJob) createDestJob;
    decltype(&::cupsCancelDestJob) cancelDestJob;
    decltype(&::cupsStartDestDocument) startDestDocument;
    decltype(&::cupsWriteRequestData) writeRequestData;
    decltype(&::cupsFinishDestDocument) finishDestDocument;
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsLastError) lastError;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsServer) server;
    decltype(&::cupsUser) user;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) encryption;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippDelete) ippDelete;
    decltype(&::cupsConnectDest) connectDest;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippGetName) ippGetName;
    decltype(&::ippGetValueTag) ippGetValueTag;
    decltype(&::ippGetBoolean) ippGetBoolean;
    decltype(&::ippGetOctetString) ippGetOctetString;
    decltype(&::ippGetStatusCode) ippGetStatusCode;
    decltype(&::httpGetFd) httpGetFd;
    decltype(&::cupsGetResponse) getResponse;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpReconnect2) httpReconnect2;
    decltype(&::httpClearFields) httpClearFields;
    decltype(&::httpSetField) httpSetField;
    decltype(&::httpGetField) httpGetField;
    decltype(&::httpGet) httpGet;
    decltype(&::httpUpdate) httpUpdate;
    decltype(&::httpRead2) httpRead2;
};

// The library's functions, loaded on the first call; nothing when the
// library or one of its functions cannot be found (then `why` says so).
const Functions* load(const char** why = nullptr);

}  // namespace vex::cups_library
