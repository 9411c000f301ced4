// The freedesktop Secret Service (the desktop's login keyring) through libsecret's blocking
// calls, each of which gives up when the keyring object is cancelled.
// GLib's headers before Qt's: Qt defines `signals`, a member name in GIO's.
#include <libsecret/secret.h>

#include "platform/SecretKeyring.h"
#include "platform/SessionBus.h"

#include <QSet>

#include <type_traits>

namespace {

constexpr int kKeySize = 32;
const char *const kSecretsName = "org.freedesktop.secrets";
// An ask answered "cancelled" by another caller's cancellation is asked again this many times, this
// many microseconds apart.
constexpr int kCancelledRetries = 3;
constexpr gulong kCancelledRetryPause = 20000;

// Items are matched by their attributes alone, not by the schema's name: a keyring that is
// locked (its daemon started without the login password) finds its items only so.
const SecretSchema *keySchema()
{
    static const SecretSchema schema = {"org.skarbo.SealingKey",
                                        SECRET_SCHEMA_DONT_MATCH_NAME,
                                        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"profile", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"id", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// The attributes that name a profile's item; `id` and `folder` are left out when empty (a
// search by the program alone, or an item of a profile without an identifier yet).
GHashTable *keyAttributes(const QString &id, const QString &folder)
{
    GHashTable *attributes = secret_attributes_build(keySchema(), "application", "Skarbo", nullptr);
    if (!folder.isEmpty())
        g_hash_table_insert(attributes, g_strdup("profile"), g_strdup(folder.toUtf8().constData()));
    if (!id.isEmpty())
        g_hash_table_insert(attributes, g_strdup("id"), g_strdup(id.toUtf8().constData()));
    return attributes;
}

QString takeMessage(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    return text;
}

// One bus call whose reply is a single value; null (and the reason) when it failed.
GVariant *busCall(GDBusConnection *bus, const char *method, GVariant *arguments, const char *replyType,
                  GCancellable *cancel, QString *detail)
{
    GError *error = nullptr;
    GVariant *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", method, arguments,
                                                  G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, -1, cancel, &error);
    if (!reply)
        *detail = takeMessage(error);
    return reply;
}

class LibsecretKeyring : public SecretKeyring
{
public:
    LibsecretKeyring() : m_cancel(g_cancellable_new()) {}
    ~LibsecretKeyring() override { g_object_unref(m_cancel); }

    Lookup lookup(const Profile &profile, const KeyCheck &check) override
    {
        Lookup answer;
        SecretService *service = openService(&answer);
        if (!service)
            return answer;
        // By the identifier, by the folder (items of earlier versions), then, with a check,
        // every item of the program: a profile that moved still finds its key by what it opens.
        struct Search
        {
            QString id;
            QString folder;
            bool byIdentifier;
        };
        QList<Search> searches;
        if (!profile.id.isEmpty())
            searches.append({profile.id, QString(), true});
        searches.append({QString(), profile.folder, false});
        if (check)
            searches.append({QString(), QString(), false});
        answer = {Status::NoItem, {}, {}};
        QSet<QString> tried;
        int passedOver = 0;
        for (const Search &search : std::as_const(searches)) {
            GError *error = nullptr;
            GHashTable *attributes = keyAttributes(search.id, search.folder);
            // Locked items are found too: they are unlocked when read, which may ask for the password.
            GList *items = secret_service_search_sync(service, keySchema(), attributes, SECRET_SEARCH_ALL, m_cancel, &error);
            g_hash_table_unref(attributes);
            if (error) {
                answer = {Status::Failed, {}, takeMessage(error)};
                break;
            }
            bool done = false;
            for (GList *it = items; it && !done; it = it->next) {
                SecretItem *item = SECRET_ITEM(it->data);
                const QString path = QString::fromUtf8(g_dbus_proxy_get_object_path(G_DBUS_PROXY(item)));
                if (tried.contains(path))
                    continue;
                tried.insert(path);
                const Lookup read = readKey(service, item);
                if (read.status == Status::Found) {
                    // An item of the same attributes whose key opens nothing of the profile's
                    // (another collection, a copy of the profile, an item of someone else's
                    // making) is not this profile's.
                    if (check && !check(read.key)) {
                        ++passedOver;
                        continue;
                    }
                    answer = read;
                    answer.byIdentifier = search.byIdentifier;
                    done = true;
                } else if (read.status == Status::Locked || g_cancellable_is_cancelled(m_cancel)) {
                    // The user said no to the password: no second prompt for the next item.
                    answer = read;
                    done = true;
                } else {
                    ++passedOver;
                    if (answer.status == Status::NoItem)
                        answer = read; // the first failure, unless a later item gives the key
                }
            }
            g_list_free_full(items, g_object_unref);
            if (done)
                break;
        }
        answer.passedOver = passedOver;
        g_object_unref(service);
        return answer;
    }

    bool store(const Profile &profile, const QByteArray &key, const QString &label, Replace replace,
               QString *detail) override
    {
        Lookup failure;
        SecretService *service = openService(&failure);
        if (!service) {
            if (detail)
                *detail = failure.detail;
            return false;
        }
        GError *error = nullptr;
        GHashTable *attributes = keyAttributes(profile.id, profile.folder);
        const QByteArray text = key.toBase64();
        SecretValue *value = secret_value_new(text.constData(), text.size(), "text/plain");
        const QByteArray name = label.toUtf8();
        bool stored = false;
        SecretCollection *collection = nullptr;
        if (replace == Replace::Nothing)
            collection = secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                                          m_cancel, &error);
        if (collection) {
            // A new item beside those of the same attributes, which stay as they are.
            if (unlock(service, G_DBUS_PROXY(collection), &error)) {
                SecretItem *item = secret_item_create_sync(collection, keySchema(), attributes, name.constData(), value,
                                                           SECRET_ITEM_CREATE_NONE, m_cancel, &error);
                stored = item != nullptr;
                if (item)
                    g_object_unref(item);
            }
            g_object_unref(collection);
        } else if (!error) {
            // Replaces an item of the same attributes in the default collection (made when
            // there is none yet, which holds nothing to replace).
            stored = secret_service_store_sync(service, keySchema(), attributes, SECRET_COLLECTION_DEFAULT,
                                               name.constData(), value, m_cancel, &error);
        }
        secret_value_unref(value);
        g_hash_table_unref(attributes);
        g_object_unref(service);
        const QString message = takeMessage(error);
        if (!stored && detail)
            *detail = message.isEmpty() ? QStringLiteral("not stored") : message;
        return stored;
    }

    void cancel() override { g_cancellable_cancel(m_cancel); }

private:
    // The Secret Service with an open session; null when there is none, with the reason in
    // `failure` (Unavailable when nothing on the session bus provides one).
    SecretService *openService(Lookup *failure)
    {
        *failure = {Status::Unavailable, {}, {}};
        // Never a bus of GLib's own making: only the session's bus, when there is one.
        if (SessionBus::address().isEmpty()) {
            failure->detail = QStringLiteral("no session bus");
            return nullptr;
        }
        GError *error = nullptr;
        GDBusConnection *bus =
            askedPastOthersCancels(&error, [this](GError **e) { return g_bus_get_sync(G_BUS_TYPE_SESSION, m_cancel, e); });
        if (!bus) {
            const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
            failure->detail = takeMessage(error);
            if (cancelled)
                failure->status = Status::Failed;
            return nullptr;
        }
        // A bus that goes away later must not end the program (GLib's rule for its shared connection).
        g_dbus_connection_set_exit_on_close(bus, FALSE);
        const bool provided = secretsNameProvided(bus, failure);
        g_object_unref(bus);
        if (!provided)
            return nullptr;
        SecretService *service = askedPastOthersCancels(
            &error, [this](GError **e) { return secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, m_cancel, e); });
        if (!service)
            *failure = {Status::Failed, {}, takeMessage(error)};
        return service;
    }

    // GLib makes the session's bus connection and the Secret Service proxy once for every caller:
    // a caller that waits on one another caller is making, and that caller cancels its ask (a
    // store closed while it asked), is answered "cancelled" too. Such an answer is asked again,
    // a moment later, a few times; a cancellation of this keyring's own is final.
    template <typename Ask>
    std::invoke_result_t<Ask, GError **> askedPastOthersCancels(GError **error, Ask ask) const
    {
        for (int attempt = 0;; ++attempt) {
            auto *answer = ask(error);
            if (answer || !cancelledByAnother(*error, attempt))
                return answer;
            g_clear_error(error);
        }
    }

    bool cancelledByAnother(const GError *error, int attempt) const
    {
        if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) || g_cancellable_is_cancelled(m_cancel) ||
            attempt >= kCancelledRetries) {
            return false;
        }
        g_usleep(kCancelledRetryPause);
        return !g_cancellable_is_cancelled(m_cancel);
    }

    // Whether a Secret Service owns its name on the bus, or the bus can start one.
    bool secretsNameProvided(GDBusConnection *bus, Lookup *failure)
    {
        QString detail;
        if (GVariant *owned = busCall(bus, "NameHasOwner", g_variant_new("(s)", kSecretsName), "(b)", m_cancel, &detail)) {
            gboolean hasOwner = FALSE;
            g_variant_get(owned, "(b)", &hasOwner);
            g_variant_unref(owned);
            if (hasOwner)
                return true;
            if (GVariant *names = busCall(bus, "ListActivatableNames", nullptr, "(as)", m_cancel, &detail)) {
                const gchar **list = nullptr;
                g_variant_get(names, "(^a&s)", &list);
                bool activatable = false;
                for (const gchar **name = list; name && *name; ++name)
                    activatable = activatable || g_strcmp0(*name, kSecretsName) == 0;
                g_free(list);
                g_variant_unref(names);
                if (activatable)
                    return true;
                failure->detail = QStringLiteral("no Secret Service on the session bus");
                return false;
            }
        }
        *failure = {Status::Failed, {}, detail};
        return false;
    }

    // Unlocks a locked item or collection, which may ask for the password; false when it stays
    // locked (`error` set when the keyring failed).
    bool unlock(SecretService *service, GDBusProxy *object, GError **error)
    {
        const bool locked = SECRET_IS_ITEM(object) ? secret_item_get_locked(SECRET_ITEM(object))
                                                   : secret_collection_get_locked(SECRET_COLLECTION(object));
        if (!locked)
            return true;
        GList *objects = g_list_append(nullptr, object);
        GList *unlocked = nullptr;
        secret_service_unlock_sync(service, objects, m_cancel, &unlocked, error);
        g_list_free(objects);
        const bool opened = unlocked != nullptr;
        g_list_free_full(unlocked, g_object_unref);
        return opened && !*error;
    }

    // The key held by `item`, unlocking the item first when it is locked.
    Lookup readKey(SecretService *service, SecretItem *item)
    {
        GError *error = nullptr;
        if (!unlock(service, G_DBUS_PROXY(item), &error)) {
            if (error)
                return {Status::Failed, {}, takeMessage(error)};
            return {Status::Locked, {}, QStringLiteral("the keyring stayed locked")};
        }
        if (!secret_item_load_secret_sync(item, m_cancel, &error))
            return {Status::Failed, {}, takeMessage(error)};
        SecretValue *value = secret_item_get_secret(item);
        if (!value)
            return {Status::Locked, {}, QStringLiteral("the keyring gave no secret")};
        gsize length = 0;
        const gchar *text = secret_value_get(value, &length);
        const QByteArray key = QByteArray::fromBase64(QByteArray(text, int(length)));
        secret_value_unref(value);
        if (key.size() != kKeySize)
            return {Status::Failed, {}, QStringLiteral("the keyring's item holds no key")};
        return {Status::Found, key, {}};
    }

    GCancellable *const m_cancel;
};

} // namespace

std::shared_ptr<SecretKeyring> SecretKeyring::createSystem()
{
    return std::make_shared<LibsecretKeyring>();
}
