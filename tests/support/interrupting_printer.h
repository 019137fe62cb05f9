#pragma once

#include <functional>

#include "platform/printer.h"

namespace vex::test {

// A printer that passes everything on to another (the real one) and runs
// a hook once, at the n-th drawing call of a job on its canvas: a point in
// the middle of a print where the test cancels, breaks the output or stops
// the program. It also counts the drawing calls of each job, so that a
// test can find the middle of a print by running it once uninterrupted.
class InterruptingPrinter : public Printer {
  public:
    explicit InterruptingPrinter(Printer& inner) : inner_(inner), canvas_(*this) {}

    // Runs `hook` at drawing call `at` (counted from 1) of the next jobs;
    // 0 or no hook: never.
    void interruptAt(int at, std::function<void()> hook) {
        at_ = at;
        hook_ = std::move(hook);
    }
    // Drawing calls made on the canvas since the last job began.
    int drawingCalls() const { return calls_; }

    QStringList Printers() const override { return inner_.Printers(); }
    int PrinterIndex() const override { return inner_.PrinterIndex(); }
    void SetPrinterIndex(int index) override { inner_.SetPrinterIndex(index); }
    void Refresh() override { inner_.Refresh(); }
    Orientation orientation() const override { return inner_.orientation(); }
    void setOrientation(Orientation orientation) override { inner_.setOrientation(orientation); }
    QString currentPaperName() const override { return inner_.currentPaperName(); }
    void setPaperName(const QString& name) override { inner_.setPaperName(name); }
    int PageWidth() const override { return inner_.PageWidth(); }
    int PageHeight() const override { return inner_.PageHeight(); }
    int GetDeviceCaps(DeviceCap cap) const override { return inner_.GetDeviceCaps(cap); }
    int PaperCode() const override { return inner_.PaperCode(); }
    QStringList PaperNames() const override { return inner_.PaperNames(); }
    QStringList PaperNamesOf(int index) const override { return inner_.PaperNamesOf(index); }
    QStringList Fonts() const override { return inner_.Fonts(); }
    QString Title() const override { return inner_.Title(); }
    void setTitle(const QString& title) override { inner_.setTitle(title); }
    void BeginDoc() override;
    void EndDoc() override { inner_.EndDoc(); }
    void NewPage() override { inner_.NewPage(); }
    void Abort() override { inner_.Abort(); }
    bool Printing() const override { return inner_.Printing(); }
    Canvas& canvas() override { return canvas_; }

  private:
    // Passes each call on with this canvas's font, pen and brush.
    class PassingCanvas : public Canvas {
      public:
        explicit PassingCanvas(InterruptingPrinter& printer) : printer_(printer) {}
        void TextOut(int x, int y, const QString& text) override;
        int TextWidth(const QString& text) override { return target().TextWidth(text); }
        int TextHeight(const QString& text) override { return target().TextHeight(text); }
        void Rectangle(int x1, int y1, int x2, int y2) override;
        void Ellipse(int x1, int y1, int x2, int y2) override;
        void MoveTo(int x, int y) override;
        void LineTo(int x, int y) override;

      private:
        Canvas& target();
        InterruptingPrinter& printer_;
    };

    // Counts a drawing call and runs the hook at its call. The call is
    // passed on afterwards whatever the hook did, as the routine makes it.
    void drawing();

    Printer& inner_;
    PassingCanvas canvas_;
    int at_ = 0;
    std::function<void()> hook_;
    int calls_ = 0;
};

}  // namespace vex::test
