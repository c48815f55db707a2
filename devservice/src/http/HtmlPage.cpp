/*
 * Builds a complete HTML page around a title and a ready-made body, with headers that limit what
 * the browser may load and where forms may go. The title is escaped here; the body is inserted as
 * it is.
 */
#include "http/HtmlPage.h"

#include "Text.h"

#include <httplib.h>

void sendHtmlPage(
    httplib::Response &response, int status, const std::string &title, const std::string &bodyHtml)
{
    response.status = status;
    // Pages that act on a click must not be framed by another site.
    response.set_header("X-Frame-Options", "DENY");
    // Everything not listed is blocked, scripts included, so a page that needs JavaScript would
    // need a new directive. Inline styles are allowed because the layout's style block depends on
    // them. Forms may go to this server or to a loopback address on any port.
    response.set_header("Content-Security-Policy",
        "default-src 'none'; img-src 'self'; media-src 'self'; style-src 'unsafe-inline'; "
        "form-action 'self' http://127.0.0.1:* http://localhost:* http://[::1]:*; "
        "frame-ancestors 'none'");
    response.set_content("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>"
            + text::htmlEscape(title)
            + "</title><style>"
              "body{background:#090d13;color:#fff;font-family:Arial,Helvetica,sans-serif;margin:0;padding:"
              "64px 16px}"
              "main{max-width:460px;margin:0 auto;background:#111823;border-radius:16px;padding:32px}"
              "h1{font-size:24px;margin:0 0 12px}p{color:#ffffffb0;line-height:1.5}"
              "a{color:#168cff}img{border-radius:12px;max-width:100%}"
              ".row{display:flex;gap:12px;margin-top:24px}"
              "button{flex:1;font-size:16px;padding:12px;border-radius:10px;border:1px solid "
              "#168cff;cursor:pointer}"
              ".primary{background:#168cff;color:#fff}.secondary{background:transparent;color:#fff}"
              "</style></head><body><main>"
            + bodyHtml + "</main></body></html>",
        "text/html; charset=utf-8");
}
