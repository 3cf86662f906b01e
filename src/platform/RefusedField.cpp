/*
 * Raises the refusal that names a field, and anchors RefusedField's destructor.
 */
#include "platform/RefusedField.h"

namespace zelta {

RefusedField::~RefusedField() = default;

void refuseField(const QString& field) { throw RefusedField(field); }

} // namespace zelta
