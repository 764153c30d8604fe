#!/usr/bin/env python3
"""Writes the seed corpus of tests/fuzz/LocalServiceRequests.cpp: one valid request per data-service
path and backend operation. Byte 0 picks the target as the fuzz target reads it: below 128 the index
into the sorted data-service paths (bit 64 sends it as a GET), from 128 the backend operation
(byte % 12, bit 16 sends the good entity token). Run it again whenever a path is added."""
import os

FORMS = {
    "/AppStatus/vm2": "",
    "/UserData/create": "nombre=Ana&edad=1%2F1%2F1753&pais=no&mail=ana%40x.es&pass=0cc175b9c0f1b6a831c399e269772661&tipo=adulto&app=2&faceId=-1",
    "/UserData/firstdata": "idUser=13",
    "/UserData/exp": "idUser=13&pts=37&tipo=set",
    "/UserData/actualizarMonedero": "idUser=13&zanuis=250&tipoDispositivo=Desktop&os=Linux&modelo=PC&nombreDispositivo=box&serial=s",
    "/UserData/actualizarEscudo": "idUser=13&escudo=3600.5",
    "/Partidas/partida": "idUser=13&idJuego=3&puntos=120.5&tiempo=75.5&aciertos=20&errores=2&rachas=0&nivel=3&zanuis=40&principales=LM%2CVS&secundarias=Lin%2CNULL&ponderacion=True",
    "/UserData/resumenJuego": "idUser=13&idJuego=3",
    "/Games/best": "idUser=13&idJuego=3",
    "/Games/seven": "idUser=13&idJuego=3",
    "/Games/gamestats": "id=13&id_juego=3",
    "/Bixstyle/iventario": "idUser=13&tipo=3",
    "/Bixstyle/compravatar": "idUser=13&tipo=3&objeto=7&zanuis=0",
    "/Bixstyle/updateavatar": "idUser=13&partes=3%2C1%2C2%2C7%2C-1%2C4%2C-1%2C-1%2C2",
    "/Presents/cosecha": "consulta=1&user=13&semilla=3",
    "/Logros/get": "idUser=13&idLogro=16",
    "/Logros/set": "idUser=13&idLogro=16&guardados=1&interacciones=120",
    "/Events/updateScore": "id=13&evento=20&tipo=1&acumulado=True&aciertos=4",
    "/Events/update": "id=13&evento=20&tipo=1&pos=0&activo=1&exp=0&zanuis=0&intentos=2",
    "/Events/getevents": "",
    "/Events/hevents": "id=13&activo=1",
    "/Events/singup": "id=13&evento=20&tipo=1&zanuis=50",
    "/Events/time": "evento=20&tipo=1",
    "/Events/trank": "id=13&evento=20&tipo=1",
    "/Events/getretoinfo": "idEvento=22",
    "/Events/premios": "evento=22&tipo=0&query=SUM%28exp2%2Bexp1%29%2CSUM%28premio2%2Bpremio1%29%2C0",
    "/Events/check": "id=13",
    "/Pagos/comprar": "idUser=13&tipo=escudo&escudo=86400&zanuis=1500&coste=1500z",
    "/Codes/CodeCheck": "idUser=13&code=12-5",
    "/Bubbles/datos": "idUser=13&query=YEAR%28edad%29",
}
EXTRA = {
    "/UserData/login": "mail=ana%40x.es&pass=0cc175b9c0f1b6a831c399e269772661&app=2&serial=s&tipoDispositivo=Desktop&os=Linux&modelo=PC&nombreDispositivo=box&serial=s",
    "/UserData/updateloging": "id=13&edad=03%2F07%2F1990&pais=12&sexo=Mujer&estudios=3&profesion=40&nombre=Ana&mail=ana%40x.es&pass=vacio",
    "/UserData/getForm": "idUser=13",
    "/Soporte/needpass": "mail=ana%40x.es&idioma=ES",
    "/Com/mail": "idProfe=13&mailProfe=ana%40x.es&tipo=B1&idioma=EN",
    "/Com/aceptarmail": "id=13&valor=1",
    "/Globales/criba": "media=profesion",
    "/UserData/getpercap": "id=13&caps=3%2C7%2C12",
    "/Fichas/Rest": "idUser=13",
    "/Globales/avgint": "media=edad&valor=3",
    "/Globales/avgcap": "caps=3%2C5%2C12&media=sexo&valor=1",
    "/Globales/avgperjuego": "media=pais&valor=5&idJuego=3",
    "/Evo/ints": "inte=Inter&idUser=13&semana=2&restaMes=1",
    "/Evo/caps": "caps=3%2C5&idUser=13&semana=3&restaMes=0",
    "/Evo/juegos": "idJuego=4&idUser=13&semana=3&restaMes=0",
    "/Evo/evofeels": "idUser=13&pack=2&semana=3&restaMes=0",
    "/UserData/setfeels": "id=13&pack=1&emocion=0&valor=-1",
    "/Globales/getfeels": "id=13&pack=1&tiempo=1",
}

OPS = ["LoginWithAndroidDeviceID", "LoginWithCustomID", "LoginWithEmailAddress", "AddUsernamePassword",
       "UnlinkAndroidDeviceID", "UpdateUserData", "GetUserData", "GetUserInventory", "AddUserVirtualCurrency",
       "SubtractUserVirtualCurrency", "ExecuteCloudScript", "ExecuteFunction"]
BODIES = {
    "LoginWithAndroidDeviceID": '{"TitleId":"B1X","AndroidDeviceId":"d","CreateAccount":true}',
    "LoginWithCustomID": '{"TitleId":"B1X","CustomId":"c","CreateAccount":false}',
    "LoginWithEmailAddress": '{"TitleId":"B1X","Email":"a@b.es","Password":"abcCCC"}',
    "AddUsernamePassword": '{"Username":"Bixie","Email":"a@b.es","Password":"abcCCC"}',
    "UnlinkAndroidDeviceID": '{}',
    "UpdateUserData": '{"Data":{"avatar_0":"3","exp":null},"KeysToRemove":["x"],"Permission":"Public"}',
    "GetUserData": '{"Keys":["exp"],"IfChangedFromDataVersion":0}',
    "GetUserInventory": '{}',
    "AddUserVirtualCurrency": '{"VirtualCurrency":"ZA","Amount":50}',
    "SubtractUserVirtualCurrency": '{"VirtualCurrency":"ZA","Amount":70}',
    "ExecuteCloudScript": '{"FunctionName":"AddItemsToInventory","FunctionParameter":{"ItemIds":"colorC_3;isla_0;"}}',
    "ExecuteFunction": '{"FunctionName":"GetRanking","FunctionParameter":{"tipoRanking":0,"idJuego":4}}',
}

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "tests", "fuzz", "corpus", "LocalServiceRequests")
    os.makedirs(out, exist_ok=True)
    for f in os.listdir(out):
        os.remove(os.path.join(out, f))
    forms = dict(FORMS, **EXTRA)
    paths = sorted(forms)  # the router's std::map order
    assert len(paths) <= 64, "the fuzz target's path index would collide with its GET bit"
    for i, p in enumerate(paths):
        with open(os.path.join(out, p.strip("/").replace("/", "_")), "wb") as fh:
            fh.write(bytes([i]) + forms[p].encode())
    for k, op in enumerate(OPS):
        b = next(x for x in range(128, 256) if x % len(OPS) == k and x & 16)
        with open(os.path.join(out, "backend_" + op), "wb") as fh:
            fh.write(bytes([b]) + BODIES[op].encode())

if __name__ == "__main__":
    main()
