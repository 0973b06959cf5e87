#include "StoredForm.h"

#include <zarel/host/forms/ClassBuilder.h>
#include <zarel/host/forms/FormParser.h>
#include <zarel/host/forms/FormReader.h>

namespace testing {

void StoredForm::Read(const QString& description) {
    const QString resource = QStringLiteral("TEST");
    const QString rootClass = host::parseFormDescription(description, resource).className;
    if (!host::ClassRegistry::Global().Find(rootClass))
        host::ClassBuilder<host::TForm>(host::ClassRegistry::Global(), rootClass, QStringLiteral("TForm"));
    host::readComponentFromText(this, description, resource, Binding());
}

} // namespace testing
