#include "web/value_menu.h"

namespace web {

OpenMenu openValueMenu(form::Host& host, const ValueField& field, const FieldText& shown)
{
    // Named as the field is, by its prompt.
    const form::Entry* prompt = form::promptOf(field.entry().name);
    return OpenMenu(field, host.valueMenu(field.entry().name, field.editState(shown)),
                    prompt ? prompt->text : std::string_view());
}

} // namespace web
