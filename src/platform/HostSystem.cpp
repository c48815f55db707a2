#include "platform/HostSystem.h"

#include <QSysInfo>

QString HostSystem::name()
{
    const QString product = QSysInfo::prettyProductName().trimmed();
    // Qt's own words when the system does not say: no name to show a user.
    if (!product.isEmpty() && !product.startsWith(QLatin1String("Unknown"), Qt::CaseInsensitive))
        return product;
    QString kernel = QSysInfo::kernelType();
    if (!kernel.isEmpty())
        kernel[0] = kernel[0].toUpper();
    return kernel;
}
