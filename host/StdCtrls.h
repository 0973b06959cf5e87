#pragma once

#include "Control.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace host {

// A line of text; with AutoSize it takes the size of its text (with WordWrap, the height of its
// text wrapped at its width), once its form has been read.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    void Loaded() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
    QString FCaption;
    bool FAutoSize = true;
    bool FWordWrap = false;
};

// A one-line text field.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);
    QString Text() const;
    void SetText(const QString& value);
    QLineEdit* Editor() const { return FEditor; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* FEditor;
};

// A multi-line text field. It does not wrap lines: a wrapping text field squeezed to a few pixels,
// as a page does while its panel slides, can keep Qt busy forever.
class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QPlainTextEdit* Editor() const { return FEditor; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* FEditor;
};

// A push button; a click raises OnClick.
class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);
    QString Caption() const;
    void SetCaption(const QString& value);
    // Clicks the button as the user would.
    void Click() override;
    QPushButton* Button() const { return FButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* FButton;
};

} // namespace host
