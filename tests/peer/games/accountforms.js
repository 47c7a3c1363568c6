// The account forms' demo server: the profile (name, e-mail, picture), the password change, the bank and
// crypto payout details and the KYC form, each checked as a server would and kept in the demo's rows, so
// the next profile load shows what was saved. Uploaded pictures are served back under "/data/post/".
"use strict";

const UPLOADS = "/data/post/upload_";

// The bytes of a PNG or JPEG picture sent as Base64 text; null for anything else.
function pictureOf(base64) {
    if (!base64) return null;
    const bytes = Buffer.from(base64, "base64");
    const png = bytes.length > 8 && bytes.readUInt32BE(0) === 0x89504e47;
    const jpeg = bytes.length > 3 && bytes[0] === 0xff && bytes[1] === 0xd8;
    return png || jpeg ? bytes : null;
}

function replies(ctx) {
    const { json, formOf, data } = ctx;
    const uploads = new Map();
    const keep = (bytes, kind, user) => {
        const name = `upload_${kind}_${user.id}_${uploads.size + 1}.png`;
        uploads.set(name, bytes);
        return name;
    };
    const refusedPicture = json({ message: "The picture must be a PNG or JPEG file", code: 406 });

    const handlers = {
        "/api/user/update_profile": (form, user) => {
            if (!form.name || !form.name.trim()) return json({ message: "Name is required", code: 406 });
            if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(form.email || "") || form.email.includes("*"))
                return json({ message: "Invalid email address", code: 406 });
            if (form.profile_pic) {
                const bytes = pictureOf(form.profile_pic);
                if (!bytes) return refusedPicture;
                user.profile_pic = keep(bytes, "profile", user);
            }
            user.name = form.name;
            user.email = form.email;
            return json({ message: "Profile updated", code: 200 });
        },
        "/api/user/change_password": (form, user) => {
            if (ctx.passwords.get(user.mobile) !== form.old_password)
                return json({ message: "Old password does not match", code: 406 });
            if (!form.new_password) return json({ message: "New password is required", code: 406 });
            ctx.passwords.set(user.mobile, form.new_password);
            return json({ message: "Password changed successfully", code: 200 });
        },
        "/api/user/update_bank_details": (form, user) => {
            const row = data.bank.find((b) => b.user_id === user.id);
            if (!row) return json({ message: "No payout record for this user", code: 404 });
            if (form.crypto_address !== undefined) {
                const bytes = pictureOf(form.crypto_qr);
                if (!form.crypto_address || !form.crypto_wallet_type || !bytes)
                    return json({ message: "Address, wallet type and QR picture are required", code: 406 });
                Object.assign(row, { crypto_address: form.crypto_address, crypto_wallet_type: form.crypto_wallet_type, crypto_qr: keep(bytes, "qr", user) });
                return json({ message: "Crypto details updated", code: 200 });
            }
            if (!form.bank_name || !form.acc_holder_name || !form.ifsc_code || !/^\d{9,18}$/.test(form.acc_no || ""))
                return json({ message: "Invalid bank details", code: 406 });
            if (form.passbook_img) {
                const bytes = pictureOf(form.passbook_img);
                if (!bytes) return refusedPicture;
                row.passbook_img = keep(bytes, "passbook", user);
            }
            Object.assign(row, { bank_name: form.bank_name, ifsc_code: form.ifsc_code, acc_holder_name: form.acc_holder_name, acc_no: form.acc_no });
            return json({ message: "Bank details updated", code: 200 });
        },
        "/api/user/update_kyc": (form, user) => {
            if (!/^\d{12}$/.test(form.aadhar_no || "") || !/^[A-Z]{5}[0-9]{4}[A-Z]$/.test(form.pan_no || ""))
                return json({ message: "Invalid Aadhaar or PAN number", code: 406 });
            const aadhaar = pictureOf(form.aadhar_img);
            const pan = pictureOf(form.pan_img);
            if (!aadhaar || !pan) return refusedPicture;
            const row = data.kyc.find((k) => k.user_id === user.id);
            if (row)
                Object.assign(row, { aadhar_no: form.aadhar_no, pan_no: form.pan_no, aadhar_img: keep(aadhaar, "aadhar", user), pan_img: keep(pan, "pan", user), status: "0" });
            return json({ message: "KYC submitted, it will be verified soon", code: 200 });
        },
    };

    const posts = Object.entries(handlers).map(([p, handle]) => ({
        method: "POST",
        path: p,
        choose: (rec) => {
            if (rec.headers.token !== data.apiToken) return json({ message: "Unauthorized", code: 401 }, 401);
            const form = formOf(rec);
            const user = ctx.session(form, "user_id");
            return user ? handle(form, user) : json({ message: "Invalid user", code: 403 });
        },
    }));
    const served = {
        method: "GET",
        path: UPLOADS,
        prefix: true,
        choose: (rec) => {
            const bytes = uploads.get(rec.path.split("?")[0].slice("/data/post/".length));
            return bytes ? { status: 200, contentType: "image/png", base64: bytes.toString("base64") } : { status: 404, text: "no such picture" };
        },
    };
    return [...posts, served];
}

module.exports = { replies };
