#pragma once

#include <zarel/host/controls/Form.h>

namespace testing {

// A window read from a stored description that the test writes. The class that the description
// names for its root is made known to the reader as a plain form, so a test's window class needs
// no registration of its own; handlers bound through Binding() before Read are found by name.
class StoredForm : public host::TForm {
public:
    StoredForm()
        : TForm(nullptr) {}

    // Reads `description` into the form; reader errors name the resource "TEST".
    void Read(const QString& description);
    // The component of that name that the form owns, as a T; nullptr if there is none.
    template <class T> T* Find(const QString& name) const { return dynamic_cast<T*>(FindComponent(name)); }
};

} // namespace testing
