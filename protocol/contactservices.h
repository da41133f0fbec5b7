#pragma once
// What the contact-list handler needs of the contacts window: emptying the
// list at the start of a whole list, and each contact record in the order
// the server sent them. The window (user/contactsframe) implements it; tests
// use a recording fake.
class Contact;

class ContactServices {
public:
    virtual ~ContactServices() = default;
    virtual void ClearContacts() = 0;
    virtual void OnContactReceived(const Contact& contact) = 0;
};
