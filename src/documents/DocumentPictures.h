#pragma once
#include "print/Report.h"

#include <QString>

// The pictures of the documents, in the data folder (DataFolder). A picture
// is printed only when it can be read: a missing or unreadable file leaves
// the document without it (logged), never without the document.
namespace documents {

// "logo.bmp" when `logoSetting` asks for the logo and the file can be read;
// empty otherwise. The file is not looked at when the setting is off.
QString LogoPicture(bool logoSetting);

// The map to the customer's place: pict_map/<CUST_NO>.jpg, else
// pict_map/temp.jpg, else empty (no map).
QString MapPicture(const print::Row& customer);

} // namespace documents
