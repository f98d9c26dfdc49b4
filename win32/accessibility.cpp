#include "win32/accessibility.h"

#include "win32/window_object.h"

#include <oleacc.h>

#include <new>
#include <string_view>

namespace win32 {
namespace {

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Made by hand: VariantInit would load oleaut32 at start.
const VARIANT kSelf = [] {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}();

HRESULT giveText(std::wstring_view text, BSTR* out)
{
    if (text.empty()) {
        *out = nullptr;
        return S_FALSE;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Windows' own object for a window, with what our object says in its place. The window is
// looked up at every call: a reader may hold the object after the window has gone.
class Accessible final : public IAccessible {
public:
    Accessible(HWND window, IAccessible* standard)
        : m_window(window)
        , m_standard(standard)
    {
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    // IUnknown. Further interfaces of the standard object (its children's enumeration, its
    // window) are lent from it.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override
    {
        if (!out)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return m_standard->QueryInterface(id, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        return static_cast<ULONG>(InterlockedIncrement(&m_references));
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            m_standard->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch: Windows' own.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        return m_standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return m_standard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override
    {
        return m_standard->Invoke(member, id, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override
    {
        return m_standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override
    {
        if (const long own = items(); own > 0 && count) {
            *count = own;
            return S_OK;
        }
        return m_standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        // An item is a simple element: its parent answers for it.
        if (isItem(child) && out) {
            *out = nullptr;
            return S_FALSE;
        }
        return m_standard->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        if (isItem(child))
            return answerItem(
                [&](WindowObject& object) { return giveText(object.accessibleItemName(child.lVal), name); });
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                if (const std::optional<std::wstring> own = object.accessibleName())
                    return giveText(*own, name);
                return std::nullopt;
            },
            [&] { return m_standard->get_accName(child, name); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!value)
            return E_POINTER;
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                const std::optional<std::wstring> own = object.accessibleValue();
                if (!own)
                    return std::nullopt;
                // An empty value is a value: an empty field's.
                *value = SysAllocStringLen(own->data(), static_cast<UINT>(own->size()));
                return *value ? S_OK : E_OUTOFMEMORY;
            },
            [&] { return m_standard->get_accValue(child, value); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!description)
            return E_POINTER;
        if (isItem(child))
            return answerItem([&](WindowObject& object) {
                return giveText(object.accessibleItemDescription(child.lVal), description);
            });
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                return giveText(object.accessibleDescription(), description);
            },
            [&] { return m_standard->get_accDescription(child, description); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!role)
            return E_POINTER;
        if (isItem(child)) {
            role->vt = VT_I4;
            role->lVal = ROLE_SYSTEM_LISTITEM;
            return S_OK;
        }
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                const long own = object.accessibleRole();
                if (!own)
                    return std::nullopt;
                role->vt = VT_I4;
                role->lVal = own;
                return S_OK;
            },
            [&] { return m_standard->get_accRole(child, role); });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        if (isItem(child) && state)
            return answerItem([&](WindowObject& object) {
                state->vt = VT_I4;
                state->lVal =
                    STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | object.accessibleItemState(child.lVal);
                return S_OK;
            });
        const HRESULT result = m_standard->get_accState(child, state);
        if (SUCCEEDED(result) && state && state->vt == VT_I4 && isSelf(child))
            if (WindowObject* object = WindowObject::of(m_window))
                state->lVal |= object->accessibleState();
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        // Windows' own would read an access key from a text that has none: & is a character here.
        if (shortcut && isSelf(child)) {
            *shortcut = nullptr;
            return S_FALSE;
        }
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        // The focused item, while the window has the focus.
        if (const long own = items(); own > 0 && focus && GetFocus() == m_window)
            if (WindowObject* object = WindowObject::of(m_window))
                for (long item = 1; item <= own; ++item)
                    if (object->accessibleItemState(item) & STATE_SYSTEM_FOCUSED) {
                        focus->vt = VT_I4;
                        focus->lVal = item;
                        return S_OK;
                    }
        return m_standard->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return m_standard->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        if (!action)
            return E_POINTER;
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                const std::wstring own = object.defaultAction();
                if (own.empty())
                    return std::nullopt;
                return giveText(own, action);
            },
            [&] { return m_standard->get_accDefaultAction(child, action); });
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override
    {
        return m_standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                if (object.defaultAction().empty())
                    return std::nullopt;
                object.doDefaultAction();
                return S_OK;
            },
            [&] { return m_standard->accDoDefaultAction(child); });
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return answer(
            child,
            [&](WindowObject& object) -> std::optional<HRESULT> {
                if (!object.setAccessibleValue(value ? std::wstring_view(value) : L""))
                    return std::nullopt;
                return S_OK;
            },
            [&] { return m_standard->put_accValue(child, value); });
    }

private:
    long items() const
    {
        const WindowObject* object = WindowObject::of(m_window);
        return object ? object->accessibleItems() : 0;
    }
    bool isItem(const VARIANT& child) const
    {
        return child.vt == VT_I4 && child.lVal >= 1 && child.lVal <= items();
    }
    // A call about one of the object's items, in the same guard as answer's.
    template <typename Own>
    HRESULT answerItem(Own&& own) noexcept
    {
        WindowObject* object = WindowObject::of(m_window);
        if (!object)
            return RPC_E_DISCONNECTED;
        return answer(
            kSelf, [&](WindowObject& o) -> std::optional<HRESULT> { return own(o); }, [] { return E_FAIL; });
    }

    // A call about the control itself goes to our object first, which answers or leaves it
    // to Windows' own; a call about a part of the control goes to Windows' own at once.
    // Nothing crosses the boundary to the reader: an error that escapes our object is the
    // call's failure (E_OUTOFMEMORY when memory ran out, E_FAIL otherwise), and goes to the
    // window's error reporter, which shows it once the call has returned.
    template <typename Own, typename Standard>
    HRESULT answer(const VARIANT& child, Own&& own, Standard&& standard) noexcept
    {
        if (!isSelf(child))
            return standard();
        WindowObject* object = WindowObject::of(m_window);
        if (!object)
            return RPC_E_DISCONNECTED;
        std::optional<HRESULT> result;
        HRESULT failure = S_OK;
        guardedWork(
            [&] {
                try {
                    result = own(*object);
                } catch (const std::bad_alloc&) {
                    failure = E_OUTOFMEMORY;
                    throw;
                } catch (...) {
                    failure = E_FAIL;
                    throw;
                }
            },
            object->errorReporter());
        if (FAILED(failure))
            return failure;
        return result ? *result : standard();
    }

    ~Accessible() = default;

    LONG m_references = 1;
    HWND m_window;
    IAccessible* m_standard;
};

} // namespace

std::optional<LRESULT> answerGetObject(WindowObject& object, WPARAM flags, LPARAM objectId)
{
    const auto id = static_cast<LONG>(static_cast<DWORD>(objectId));
    if (id != OBJID_CLIENT && !(id == OBJID_WINDOW && object.describesWindowObject()))
        return std::nullopt;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(object.window(), id, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
        !standard)
        return std::nullopt;
    auto* wrapped = new Accessible(object.window(), standard);
    const LRESULT answer =
        LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(wrapped));
    wrapped->Release();
    return answer;
}

} // namespace win32
