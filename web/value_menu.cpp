#include "web/value_menu.h"

namespace web {

OpenMenu openValueMenu(form::Host& host, const ValueField& field, const FieldText& shown)
{
    return OpenMenu(field, host.valueMenu(field.entry().name, field.editState(shown)), {});
}

} // namespace web
