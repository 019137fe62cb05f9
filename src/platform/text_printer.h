#pragma once

#include <QString>

namespace vex {

class Printer;

// A plain line printer on the printer object. Opening it begins a job; each
// line written goes to the next text line of the page, from the left edge
// of the printable area, in the canvas's current font; a full page
// continues on a new page. close() ends the job; leaving the scope without
// close() (an error in between) ends it too, sending what was printed.
//
// A fresh job's canvas carries the default font measured in screen pixels
// (96 per inch); the text keeps that font's size in points on the printer,
// so that it stays readable at any printer resolution.
class TextPrinter {
  public:
    explicit TextPrinter(Printer& printer);
    ~TextPrinter();
    TextPrinter(const TextPrinter&) = delete;
    TextPrinter& operator=(const TextPrinter&) = delete;

    void writeLine(const QString& line);
    // Ends the job; an error of the printer propagates.
    void close();

  private:
    Printer& printer_;
    bool open_ = false;
    int lineHeight_ = 1;
    int y_ = 0;
};

// A font height in screen pixels at 96 per inch, as device pixels at the
// printer's vertical resolution; resolutions below 1 leave it unchanged.
int printerFontHeight(int screenHeight, int printerDpiY);

}  // namespace vex
