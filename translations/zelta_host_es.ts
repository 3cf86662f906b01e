<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Códigos de saída: 0 sucesso; 1 recusado pela biblioteca com mensagem própria
(na saída de erro); 2 qualquer outro erro.
</source>
        <translation>Códigos de salida: 0 éxito; 1 rechazado por la biblioteca con mensaje propio
(en la salida de errores); 2 cualquier otro error.
</translation>
    </message>
    <message>
        <source>Instalação: pasta (SQLite) ou URI postgresql://USUARIO@SERVIDOR:PORTA/BANCO (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Instalación: carpeta (SQLite) o URI postgresql://USUARIO@SERVIDOR:PUERTO/BASE (por defecto: la instalación en la carpeta de datos del usuario).</translation>
    </message>
    <message>
        <source>Código da empresa da sessão (padrão: a empresa padrão da instalação).</source>
        <translation>Código de la empresa de la sesión (por defecto: la empresa predeterminada de la instalación).</translation>
    </message>
    <message>
        <source>Usuário da sessão (padrão: o usuário da instalação). A senha vem de ZELTA_DB_PASSWORD ou, para o usuário da instalação, da sua configuração; nunca da linha de comando.</source>
        <translation>Usuario de la sesión (por defecto: el usuario de la instalación). La contraseña viene de ZELTA_DB_PASSWORD o, para el usuario de la instalación, de su configuración; nunca de la línea de comandos.</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>ARQUIVO</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>CAMINHO</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>Idioma das mensagens e das telas: português, espanhol ou inglês (padrão: o do ambiente, LANG).</source>
        <translation>Idioma de los mensajes y las pantallas: portugués, español o inglés (por defecto: el del entorno, LANG).</translation>
    </message>
    <message>
        <source>Uso: zelta-host </source>
        <translation>Uso: zelta-host </translation>
    </message>
    <message>
        <source>
Opções:
</source>
        <translation>
Opciones:
</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Sem --db, a instalação é %1.</source>
        <translation>Sin --db, la instalación es %1.</translation>
    </message>
    <message>
        <source>Uso: zelta-host [SUBCOMANDO] [OPÇÕES]

ZELTA Financeiro: tipos de baixa e custódia de cheques no Bradesco.
Sem subcomando, abre a janela.

Subcomandos:
</source>
        <translation>Uso: zelta-host [SUBCOMANDO] [OPCIONES]

ZELTA Financeiro: tipos de baja y custodia de cheques en Bradesco.
Sin subcomando, abre la ventana.

Subcomandos:
</translation>
    </message>
    <message>
        <source>Mostra a ajuda de um subcomando: zelta-host help SUBCOMANDO.</source>
        <translation>Muestra la ayuda de un subcomando: zelta-host help SUBCOMANDO.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>Opções de sessão (gui, remessa, retorno, conciliacao): --db DIR|URI, --empresa N, --usuario NOME; veja zelta-host help SUBCOMANDO. Sem --db, a instalação é %1.</source>
        <translation>Opciones de sesión (gui, remessa, retorno, conciliacao): --db DIR|URI, --empresa N, --usuario NOMBRE; vea zelta-host help SUBCOMANDO. Sin --db, la instalación es %1.</translation>
    </message>
    <message>
        <source>Manual: man zelta-host
</source>
        <translation>Manual: man zelta-host
</translation>
    </message>
    <message>
        <source>Opção desconhecida: %1%2</source>
        <translation>Opción desconocida: %1%2</translation>
    </message>
    <message>
        <source>Falta o valor da opção %1.</source>
        <translation>Falta el valor de la opción %1.</translation>
    </message>
    <message>
        <source>Instalação a criar: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Instalación a crear: carpeta (SQLite) o URI postgresql:// (por defecto: la instalación en la carpeta de datos del usuario).</translation>
    </message>
    <message>
        <source>Inclui dados de demonstração.</source>
        <translation>Incluye datos de demostración.</translation>
    </message>
    <message>
        <source>Restaura a instalação de uma cópia feita por zelta-host copia (só numa pasta).</source>
        <translation>Restaura la instalación de una copia hecha por zelta-host copia (solo en una carpeta).</translation>
    </message>
    <message>
        <source>As opções --de e --demo não são usadas juntas.</source>
        <translation>Las opciones --de y --demo no se usan juntas.</translation>
    </message>
    <message>
        <source>Instalação restaurada em %1 da cópia %2.</source>
        <translation>Instalación restaurada en %1 desde la copia %2.</translation>
    </message>
    <message>
        <source>Instalação criada em %1.</source>
        <translation>Instalación creada en %1.</translation>
    </message>
    <message>
        <source>Instalação a atualizar: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Instalación a actualizar: carpeta (SQLite) o URI postgresql:// (por defecto: la instalación en la carpeta de datos del usuario).</translation>
    </message>
    <message>
        <source>Instalação: pasta (SQLite) ou URI postgresql:// (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Instalación: carpeta (SQLite) o URI postgresql:// (por defecto: la instalación en la carpeta de datos del usuario).</translation>
    </message>
    <message>
        <source>Instalação %1 verificada: nenhum problema encontrado.</source>
        <translation>Instalación %1 verificada: no se encontró ningún problema.</translation>
    </message>
    <message>
        <source>Instalação %1: %2 problema(s) encontrado(s). Restaure-a de uma cópia (zelta-host init --de).</source>
        <translation>Instalación %1: %2 problema(s) encontrado(s). Restáurela desde una copia (zelta-host init --de).</translation>
    </message>
    <message>
        <source>Arquivo da cópia, que ainda não existe.</source>
        <translation>Archivo de la copia, que todavía no existe.</translation>
    </message>
    <message>
        <source>Instalação: pasta (SQLite) (padrão: a instalação na pasta de dados do usuário).</source>
        <translation>Instalación: carpeta (SQLite) (por defecto: la instalación en la carpeta de datos del usuario).</translation>
    </message>
    <message>
        <source>Cópia da instalação %1 gravada em %2.</source>
        <translation>Copia de la instalación %1 grabada en %2.</translation>
    </message>
    <message>
        <source>zelta-host: não há display gráfico (DISPLAY) para abrir a janela.</source>
        <translation>zelta-host: no hay pantalla gráfica (DISPLAY) para abrir la ventana.</translation>
    </message>
    <message>
        <source>Usuário cuja senha é definida. A nova senha é lida da entrada padrão (no terminal, digitada duas vezes sem aparecer).</source>
        <translation>Usuario cuya contraseña se define. La nueva contraseña se lee de la entrada estándar (en la terminal, escrita dos veces sin mostrarse).</translation>
    </message>
    <message>
        <source>A senha do usuário %1 é a da configuração da instalação e não é trocada aqui.</source>
        <translation>La contraseña del usuario %1 es la de la configuración de la instalación y no se cambia aquí.</translation>
    </message>
    <message>
        <source>Nova senha de %1: </source>
        <translation>Nueva contraseña de %1: </translation>
    </message>
    <message>
        <source>A senha não pode ser vazia.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Repita a nova senha: </source>
        <translation>Repita la nueva contraseña: </translation>
    </message>
    <message>
        <source>As senhas digitadas não conferem.</source>
        <translation>Las contraseñas escritas no coinciden.</translation>
    </message>
    <message>
        <source>Senha do usuário %1 definida.</source>
        <translation>Contraseña del usuario %1 definida.</translation>
    </message>
    <message>
        <source>Abre a janela (o padrão quando nenhum subcomando é dado).</source>
        <translation>Abre la ventana (lo predeterminado cuando no se indica ningún subcomando).</translation>
    </message>
    <message>
        <source>Cria uma instalação do banco de dados, vazia ou com dados de demonstração.</source>
        <translation>Crea una instalación de la base de datos, vacía o con datos de demostración.</translation>
    </message>
    <message>
        <source>Grava o arquivo de remessa de custódia de cheques de um lote (Bradesco) e registra o lote como enviado.</source>
        <translation>Graba el archivo de remesa de custodia de cheques de un lote (Bradesco) y registra el lote como enviado.</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno de custódia de cheques do Bradesco para uma conta.</source>
        <translation>Importa el archivo de retorno de custodia de cheques de Bradesco para una cuenta.</translation>
    </message>
    <message>
        <source>Mostra a conciliação da custódia de cheques da empresa: os lotes, os cheques confirmados pelo banco e os pendentes (ou os cheques de um lote).</source>
        <translation>Muestra la conciliación de la custodia de cheques de la empresa: los lotes, los cheques confirmados por el banco y los pendientes (o los cheques de un lote).</translation>
    </message>
    <message>
        <source>Define a senha de um usuário da instalação (feito pelo usuário da instalação).</source>
        <translation>Define la contraseña de un usuario de la instalación (lo hace el usuario de la instalación).</translation>
    </message>
    <message>
        <source>Atualiza uma instalação feita por uma versão anterior (feito pelo dono da instalação).</source>
        <translation>Actualiza una instalación hecha por una versión anterior (lo hace el dueño de la instalación).</translation>
    </message>
    <message>
        <source>Verifica se os arquivos da instalação estão íntegros (páginas, índices e chaves estrangeiras).</source>
        <translation>Verifica si los archivos de la instalación están íntegros (páginas, índices y claves foráneas).</translation>
    </message>
    <message>
        <source>Grava uma cópia de uma instalação SQLite enquanto ela é usada (zelta-host init a restaura).</source>
        <translation>Graba una copia de una instalación SQLite mientras está en uso (zelta-host init la restaura).</translation>
    </message>
    <message>
        <source>Subcomando sem registro: %1</source>
        <translation>Subcomando sin registro: %1</translation>
    </message>
    <message>
        <source>Argumento inesperado: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Falta a opção --%1.</source>
        <translation>Falta la opción --%1.</translation>
    </message>
    <message>
        <source>A opção --%1 deve ser um número inteiro positivo: %2</source>
        <translation>La opción --%1 debe ser un número entero positivo: %2</translation>
    </message>
    <message>
        <source>sim</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>não</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Qt %1; SQLite: %2; PostgreSQL: %3; glifos SVG: %4; traduções do Qt: %5</source>
        <translation>Qt %1; SQLite: %2; PostgreSQL: %3; glifos SVG: %4; traducciones de Qt: %5</translation>
    </message>
    <message>
        <source>Falta o valor da opção --idioma.</source>
        <translation>Falta el valor de la opción --idioma.</translation>
    </message>
    <message>
        <source>Idioma desconhecido: %1 (use pt, es ou en).</source>
        <translation>Idioma desconocido: %1 (use pt, es o en).</translation>
    </message>
    <message>
        <source>Subcomando desconhecido: %1</source>
        <translation>Subcomando desconocido: %1</translation>
    </message>
    <message>
        <source>Não foi possível escrever a conciliação na saída padrão.</source>
        <translation>No fue posible escribir la conciliación en la salida estándar.</translation>
    </message>
    <message>
        <source>enviado há mais de %1 com cheques pendentes</source>
        <translation>enviado hace más de %1 con cheques pendientes</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Enviado el</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Confirmados</source>
        <translation>Confirmados</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Valor pendente</source>
        <translation>Valor pendiente</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Conciliação da custódia de cheques - empresa %1
</source>
        <translation>Conciliación de la custodia de cheques - empresa %1
</translation>
    </message>
    <message>
        <source>Posição em %1 (relógio do servidor).

</source>
        <translation>Posición al %1 (reloj del servidor).

</translation>
    </message>
    <message>
        <source>Nenhum lote de custódia nesta empresa.
</source>
        <translation>Ningún lote de custodia en esta empresa.
</translation>
    </message>
    <message>
        <source>Atenção &quot;sim&quot;: lote %1.
</source>
        <translation>Atención &quot;sí&quot;: lote %1.
</translation>
    </message>
    <message>
        <source> (%1 com atenção)</source>
        <translation> (%1 con atención)</translation>
    </message>
    <message>
        <source>Lotes abertos</source>
        <translation>Lotes abiertos</translation>
    </message>
    <message>
        <source>Lotes aguardando confirmação</source>
        <translation>Lotes en espera de confirmación</translation>
    </message>
    <message>
        <source>Cheques pendentes</source>
        <translation>Cheques pendientes</translation>
    </message>
    <message>
        <source>Último retorno</source>
        <translation>Último retorno</translation>
    </message>
    <message>
        <source>Lote de custódia %1 não encontrado na empresa %2.</source>
        <translation>Lote de custodia %1 no encontrado en la empresa %2.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Librador</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Retorno importado em</source>
        <translation>Retorno importado el</translation>
    </message>
    <message>
        <source>Lote %1 - %2 - %3
</source>
        <translation>Lote %1 - %2 - %3
</translation>
    </message>
    <message>
        <source>Empresa %1; posição em %2 (relógio do servidor).
</source>
        <translation>Empresa %1; posición al %2 (reloj del servidor).
</translation>
    </message>
    <message>
        <source> em %1, há %2</source>
        <translation> el %1, hace %2</translation>
    </message>
    <message>
        <source> (data de envio não registrada)</source>
        <translation> (fecha de envío no registrada)</translation>
    </message>
    <message>
        <source>, por </source>
        <translation>, por </translation>
    </message>
    <message>
        <source>Situação: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Atenção: lote %1.
</source>
        <translation>Atención: lote %1.
</translation>
    </message>
    <message>
        <source>Cheques: %1, R$ %2; confirmados: %3</source>
        <translation>Cheques: %1, R$ %2; confirmados: %3</translation>
    </message>
    <message>
        <source>; pendentes: %1, R$ %2</source>
        <translation>; pendientes: %1, R$ %2</translation>
    </message>
    <message>
        <source>O lote não tem cheques.
</source>
        <translation>El lote no tiene cheques.
</translation>
    </message>
    <message>
        <source>Mostra os cheques do lote (ID_CUSTODIA_CHEQUE), cada um confirmado (em que retorno, quando) ou pendente.</source>
        <translation>Muestra los cheques del lote (ID_CUSTODIA_CHEQUE), cada uno confirmado (en qué retorno, cuándo) o pendiente.</translation>
    </message>
    <message>
        <source>Imprime só a tabela em CSV (campos separados por ponto e vírgula), com uma linha de cabeçalho.</source>
        <translation>Imprime solo la tabla en CSV (campos separados por punto y coma), con una línea de encabezado.</translation>
    </message>
    <message>
        <source>Conferência do retorno %1 (nada foi gravado):</source>
        <translation>Verificación del retorno %1 (no se grabó nada):</translation>
    </message>
    <message>
        <source>Linha %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Lote %1: nenhum problema encontrado.</source>
        <translation>Lote %1: no se encontró ningún problema.</translation>
    </message>
    <message>
        <source>Lote %1: %2 problema(s) encontrado(s).</source>
        <translation>Lote %1: %2 problema(s) encontrado(s).</translation>
    </message>
    <message>
        <source>ID_CUSTODIA_CHEQUE do lote.</source>
        <translation>ID_CUSTODIA_CHEQUE del lote.</translation>
    </message>
    <message>
        <source>Caminho do arquivo de remessa (obrigatório, salvo com --conferir).</source>
        <translation>Ruta del archivo de remesa (obligatoria, salvo con --conferir).</translation>
    </message>
    <message>
        <source>Data e hora de envio, &apos;AAAA-MM-DD HH:MM:SS&apos; (padrão: agora).</source>
        <translation>Fecha y hora de envío, &apos;AAAA-MM-DD HH:MM:SS&apos; (por defecto: ahora).</translation>
    </message>
    <message>
        <source>Só confere os cheques do lote: lista os problemas na saída e não grava nada (status 1 quando há problemas).</source>
        <translation>Solo verifica los cheques del lote: lista los problemas en la salida y no graba nada (estado 1 cuando hay problemas).</translation>
    </message>
    <message>
        <source>Não gera a remessa quando a conferência encontra problemas (status 1).</source>
        <translation>No genera la remesa cuando la verificación encuentra problemas (estado 1).</translation>
    </message>
    <message>
        <source>Gera de novo a remessa de um lote já enviado.</source>
        <translation>Genera de nuevo la remesa de un lote ya enviado.</translation>
    </message>
    <message>
        <source>Falta a opção --saida.</source>
        <translation>Falta la opción --saida.</translation>
    </message>
    <message>
        <source>Data de envio inválida (use &apos;AAAA-MM-DD HH:MM:SS&apos;): %1</source>
        <translation>Fecha de envío inválida (use &apos;AAAA-MM-DD HH:MM:SS&apos;): %1</translation>
    </message>
    <message>
        <source>Data de envio fora do aceito (de 2000-01-01 até um dia depois de agora): %1</source>
        <translation>Fecha de envío fuera de lo aceptado (desde 2000-01-01 hasta un día después de ahora): %1</translation>
    </message>
    <message>
        <source>Lote %1: %2</source>
        <translation>Lote %1: %2</translation>
    </message>
    <message>
        <source> Use --reenviar para gerar a remessa novamente.</source>
        <translation> Use --reenviar para generar la remesa nuevamente.</translation>
    </message>
    <message>
        <source>Remessa não gerada (--estrito): </source>
        <translation>Remesa no generada (--estrito): </translation>
    </message>
    <message>
        <source>Remessa do lote %1 gravada em %2.</source>
        <translation>Remesa del lote %1 grabada en %2.</translation>
    </message>
    <message>
        <source>SEQUENCIAL_CONTA_CORRENTE da conta.</source>
        <translation>SEQUENCIAL_CONTA_CORRENTE de la cuenta.</translation>
    </message>
    <message>
        <source>Caminho do arquivo de retorno.</source>
        <translation>Ruta del archivo de retorno.</translation>
    </message>
    <message>
        <source>Só confere o arquivo, linha a linha, sem gravar nada (status 1 quando seria recusado).</source>
        <translation>Solo verifica el archivo, línea por línea, sin grabar nada (estado 1 cuando sería rechazado).</translation>
    </message>
    <message>
        <source>Retorno %1 importado: %2 cheque(s).</source>
        <translation>Retorno %1 importado: %2 cheque(s).</translation>
    </message>
</context>
<context>
    <name>InstallationText</name>
    <message>
        <source>O usuário %1 não existe no servidor.</source>
        <translation>El usuario %1 no existe en el servidor.</translation>
    </message>
    <message>
        <source>O usuário %1 não é usuário desta instalação (não tem o papel %2 nem o papel %3): a senha dele não é definida aqui.</source>
        <translation>El usuario %1 no es usuario de esta instalación (no tiene el rol %2 ni el rol %3): su contraseña no se define aquí.</translation>
    </message>
    <message>
        <source>A senha do usuário %1 não é definida pelo ZELTA Financeiro: é uma conta %2 do servidor.</source>
        <translation>La contraseña del usuario %1 no la define ZELTA Financeiro: es una cuenta %2 del servidor.</translation>
    </message>
    <message>
        <source>da própria instalação</source>
        <translation>de la propia instalación</translation>
    </message>
    <message>
        <source>O usuário %1 não existe nesta instalação.</source>
        <translation>El usuario %1 no existe en esta instalación.</translation>
    </message>
    <message>
        <source>Informe o usuário.</source>
        <translation>Indique el usuario.</translation>
    </message>
    <message>
        <source>A senha não pode ser vazia.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>Não foi possível abrir o banco de dados: </source>
        <translation>No fue posible abrir la base de datos: </translation>
    </message>
    <message>
        <source> Não apague os arquivos que estão nela (%1): podem guardar os dados.</source>
        <translation> No borre los archivos que están en ella (%1): pueden guardar los datos.</translation>
    </message>
    <message>
        <source>A instalação em %1 está danificada ou incompleta (%2).%3 Restaure a instalação inteira de uma cópia, numa pasta nova: zelta-host init --db NOVA_PASTA --de ARQUIVO_DA_COPIA (uma cópia feita por zelta-host copia), ou os quatro arquivos de um mesmo backup. Se ela nunca foi usada (a criação foi interrompida), crie outra numa pasta nova com zelta-host init.</source>
        <translation>La instalación en %1 está dañada o incompleta (%2).%3 Restaure la instalación entera desde una copia, en una carpeta nueva: zelta-host init --db CARPETA_NUEVA --de ARCHIVO_DE_LA_COPIA (una copia hecha por zelta-host copia), o los cuatro archivos de un mismo respaldo. Si nunca se usó (la creación se interrumpió), cree otra en una carpeta nueva con zelta-host init.</translation>
    </message>
    <message>
        <source>Sem permissão para abrir a pasta da instalação %1: peça ao dono dela (ou ao administrador) o acesso, ou use uma instalação sua.</source>
        <translation>Sin permiso para abrir la carpeta de la instalación %1: pida acceso a su dueño (o al administrador), o use una instalación propia.</translation>
    </message>
    <message>
        <source>Instalação do banco de dados não encontrada em %1 (falta zelta.db).</source>
        <translation>Instalación de la base de datos no encontrada en %1 (falta zelta.db).</translation>
    </message>
    <message>
        <source>falta </source>
        <translation>falta </translation>
    </message>
    <message>
        <source>faltam </source>
        <translation>faltan </translation>
    </message>
    <message>
        <source>%1.db está vazio ou danificado: faltam tabelas nele</source>
        <translation>%1.db está vacío o dañado: le faltan tablas</translation>
    </message>
    <message>
        <source>Já existe uma instalação em %1.</source>
        <translation>Ya existe una instalación en %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1 no disco: %2</source>
        <translation>No fue posible grabar %1 en el disco: %2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta </source>
        <translation>No fue posible crear la carpeta </translation>
    </message>
    <message>
        <source>Não foi possível criar uma pasta temporária em %1.</source>
        <translation>No fue posible crear una carpeta temporal en %1.</translation>
    </message>
    <message>
        <source>Não foi possível pôr a instalação em </source>
        <translation>No fue posible poner la instalación en </translation>
    </message>
    <message>
        <source>: a pasta foi criada durante a instalação.</source>
        <translation>: la carpeta se creó durante la instalación.</translation>
    </message>
    <message>
        <source>: o arquivo %1 apareceu durante a instalação.</source>
        <translation>: el archivo %1 apareció durante la instalación.</translation>
    </message>
    <message>
        <source>%1 não é uma pasta.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>Não foi possível criar %1: %2</source>
        <translation>No fue posible crear %1: %2</translation>
    </message>
    <message>
        <source>A cópia %1 está danificada: %2</source>
        <translation>La copia %1 está dañada: %2</translation>
    </message>
    <message>
        <source>A cópia %1 não tem o usuário da instalação (%2).</source>
        <translation>La copia %1 no tiene el usuario de la instalación (%2).</translation>
    </message>
    <message>
        <source>Usuário ou senha inválidos para o banco de dados (usuário %1).</source>
        <translation>Usuario o contraseña inválidos para la base de datos (usuario %1).</translation>
    </message>
    <message>
        <source>Não foi possível gravar a configuração em %1: %2</source>
        <translation>No fue posible grabar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar a configuração em </source>
        <translation>No fue posible grabar la configuración en </translation>
    </message>
    <message>
        <source>Não foi possível proteger a configuração em </source>
        <translation>No fue posible proteger la configuración en </translation>
    </message>
    <message>
        <source>Uma instalação num servidor PostgreSQL é restaurada com as ferramentas do servidor (pg_restore ou psql): veja o README.</source>
        <translation>Una instalación en un servidor PostgreSQL se restaura con las herramientas del servidor (pg_restore o psql): vea el README.</translation>
    </message>
    <message>
        <source>A instalação %1 é de uma versão anterior do ZELTA Financeiro e precisa ser atualizada: o administrador dela executa zelta-host atualizar --db %1.</source>
        <translation>La instalación %1 es de una versión anterior de ZELTA Financeiro y necesita actualizarse: su administrador ejecuta zelta-host atualizar --db %1.</translation>
    </message>
    <message>
        <source>Falta a configuração da instalação (%1), que diz com que usuário e senha entrar: restaure-a de uma cópia de segurança, ou informe o usuário e a senha em ZELTA_DB_USER e ZELTA_DB_PASSWORD.</source>
        <translation>Falta la configuración de la instalación (%1), que indica con qué usuario y contraseña ingresar: restáurela desde un respaldo, o indique el usuario y la contraseña en ZELTA_DB_USER y ZELTA_DB_PASSWORD.</translation>
    </message>
    <message>
        <source>Instalação em %1 atualizada.</source>
        <translation>Instalación en %1 actualizada.</translation>
    </message>
    <message>
        <source>A instalação %1 já está atualizada.</source>
        <translation>La instalación %1 ya está actualizada.</translation>
    </message>
    <message>
        <source>Só o dono da instalação %1 pode atualizá-la (entre com o usuário que a criou).</source>
        <translation>Solo el dueño de la instalación %1 puede actualizarla (ingrese con el usuario que la creó).</translation>
    </message>
    <message>
        <source>Instalação %1 atualizada: índices desta versão criados.</source>
        <translation>Instalación %1 actualizada: índices de esta versión creados.</translation>
    </message>
    <message>
        <source>Instalação %1 atualizada: papéis %2 (escriturários) e %3 (auditores), sem senha de papel.</source>
        <translation>Instalación %1 actualizada: roles %2 (administrativos) y %3 (auditores), sin contraseña de rol.</translation>
    </message>
    <message>
        <source>A conexão não é de um banco SQLite.</source>
        <translation>La conexión no es de una base SQLite.</translation>
    </message>
    <message>
        <source>%1: a linha %2 da tabela %3 aponta para uma linha de %4 que não existe.</source>
        <translation>%1: la fila %2 de la tabla %3 apunta a una fila de %4 que no existe.</translation>
    </message>
    <message>
        <source>%1 (chave estrangeira não validada pelo servidor)</source>
        <translation>%1 (clave foránea no validada por el servidor)</translation>
    </message>
    <message>
        <source>A cópia de uma instalação num servidor PostgreSQL é feita com as ferramentas do servidor (pg_dump): veja o README.</source>
        <translation>La copia de una instalación en un servidor PostgreSQL se hace con las herramientas del servidor (pg_dump): vea el README.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a cópia em %1: %2</source>
        <translation>No fue posible hacer la copia en %1: %2</translation>
    </message>
    <message>
        <source>o arquivo já existe.</source>
        <translation>el archivo ya existe.</translation>
    </message>
    <message>
        <source>%1 não pôde ser lido (%2).</source>
        <translation>%1 no se pudo leer (%2).</translation>
    </message>
    <message>
        <source>%1 não é uma cópia de instalação do ZELTA Financeiro (zelta-host copia): %2</source>
        <translation>%1 no es una copia de instalación de ZELTA Financeiro (zelta-host copia): %2</translation>
    </message>
    <message>
        <source>o arquivo não existe ou não é um arquivo comum.</source>
        <translation>el archivo no existe o no es un archivo común.</translation>
    </message>
    <message>
        <source>falta %1.</source>
        <translation>falta %1.</translation>
    </message>
    <message>
        <source>Endereço de banco de dados inválido: %1 (use postgresql://USUARIO@SERVIDOR:PORTA/BANCO).</source>
        <translation>Dirección de base de datos inválida: %1 (use postgresql://USUARIO@SERVIDOR:PUERTO/BASE).</translation>
    </message>
    <message>
        <source>O endereço do banco de dados não pode conter a senha (%1): use o arquivo de senhas do PostgreSQL (~/.pgpass), PGPASSWORD ou ZELTA_DB_PASSWORD.</source>
        <translation>La dirección de la base de datos no puede contener la contraseña (%1): use el archivo de contraseñas de PostgreSQL (~/.pgpass), PGPASSWORD o ZELTA_DB_PASSWORD.</translation>
    </message>
    <message>
        <source>O endereço %1 não indica o banco de dados (postgresql://USUARIO@SERVIDOR:PORTA/BANCO).</source>
        <translation>La dirección %1 no indica la base de datos (postgresql://USUARIO@SERVIDOR:PUERTO/BASE).</translation>
    </message>
    <message>
        <source>Opção não aceita no endereço do banco de dados: %1</source>
        <translation>Opción no aceptada en la dirección de la base de datos: %1</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor PostgreSQL %1: %2</source>
        <translation>No fue posible conectarse al servidor PostgreSQL %1: %2</translation>
    </message>
    <message>
        <source>o usuário %1 não possui o papel %2 nem o papel %3; peça ao administrador da instalação que lhe conceda um deles</source>
        <translation>el usuario %1 no tiene el rol %2 ni el rol %3; pida al administrador de la instalación que le otorgue uno de ellos</translation>
    </message>
</context>
<context>
    <name>TextosConciliacao</name>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Confirmado</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Não enviado</source>
        <translation>No enviado</translation>
    </message>
    <message>
        <source>1 dia</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 cheque</source>
        <translation>1 cheque</translation>
    </message>
    <message>
        <source>%1 cheques</source>
        <translation>%1 cheques</translation>
    </message>
    <message>
        <source>Nenhum retorno importado.</source>
        <translation>Ningún retorno importado.</translation>
    </message>
    <message>
        <source>Retorno %1</source>
        <translation>Retorno %1</translation>
    </message>
    <message>
        <source> importado em </source>
        <translation> importado el </translation>
    </message>
</context>
<context>
    <name>TextosConferenciaRemessa</name>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Tipo de pessoa</source>
        <translation>Tipo de persona</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>pessoa jurídica (J)</source>
        <translation>persona jurídica (J)</translation>
    </message>
    <message>
        <source>pessoa física (F)</source>
        <translation>persona física (F)</translation>
    </message>
    <message>
        <source>não informado (vale como pessoa física)</source>
        <translation>no informado (vale como persona física)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (vale como pessoa física)</source>
        <translation>&quot;%1&quot; (vale como persona física)</translation>
    </message>
    <message>
        <source>Aberto</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Ítem %1</translation>
    </message>
    <message>
        <source>Item %1 (cheque %2)</source>
        <translation>Ítem %1 (cheque %2)</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>no informado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem caracteres que não são dígitos</source>
        <translation>&quot;%1&quot; tiene caracteres que no son dígitos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem %2 dígitos; o CMC7 tem %3</source>
        <translation>&quot;%1&quot; tiene %2 dígitos; el CMC7 tiene %3</translation>
    </message>
    <message>
        <source>gravado com separadores (&quot;%1&quot;): o arquivo copia o texto gravado posição a posição e o banco leria outro cheque</source>
        <translation>grabado con separadores (&quot;%1&quot;): el archivo copia el texto grabado posición por posición y el banco leería otro cheque</translation>
    </message>
    <message>
        <source>o dígito %1 (posição %2) é %3, mas o calculado sobre as posições %4 a %5 é %6</source>
        <translation>el dígito %1 (posición %2) es %3, pero el calculado sobre las posiciones %4 a %5 es %6</translation>
    </message>
    <message>
        <source>repetido: o item %1 deste lote tem o mesmo CMC7</source>
        <translation>repetido: el ítem %1 de este lote tiene el mismo CMC7</translation>
    </message>
    <message>
        <source>o mesmo CMC7 está no lote %1 (%2), ainda sem retorno do banco</source>
        <translation>el mismo CMC7 está en el lote %1 (%2), todavía sin retorno del banco</translation>
    </message>
    <message>
        <source>o emitente não tem CPF/CNPJ cadastrado</source>
        <translation>el librador no tiene CPF/CNPJ registrado</translation>
    </message>
    <message>
        <source>o CPF &quot;%1&quot; tem caracteres que não são dígitos</source>
        <translation>el CPF &quot;%1&quot; tiene caracteres que no son dígitos</translation>
    </message>
    <message>
        <source>o CPF %1 não é válido (todos os dígitos iguais)</source>
        <translation>el CPF %1 no es válido (todos los dígitos iguales)</translation>
    </message>
    <message>
        <source>os dígitos verificadores do CPF %1 não conferem</source>
        <translation>los dígitos verificadores del CPF %1 no coinciden</translation>
    </message>
    <message>
        <source>%1, mas o documento é um CPF</source>
        <translation>%1, pero el documento es un CPF</translation>
    </message>
    <message>
        <source>o CNPJ &quot;%1&quot; tem caracteres inválidos (letras maiúsculas ou dígitos nas 12 primeiras posições, dígitos nas 2 últimas)</source>
        <translation>el CNPJ &quot;%1&quot; tiene caracteres inválidos (letras mayúsculas o dígitos en las 12 primeras posiciones, dígitos en las 2 últimas)</translation>
    </message>
    <message>
        <source>o CNPJ %1 não é válido (todos os dígitos iguais)</source>
        <translation>el CNPJ %1 no es válido (todos los dígitos iguales)</translation>
    </message>
    <message>
        <source>os dígitos verificadores do CNPJ %1 não conferem</source>
        <translation>los dígitos verificadores del CNPJ %1 no coinciden</translation>
    </message>
    <message>
        <source>o CNPJ alfanumérico %1 não cabe no leiaute do banco, cujos campos de documento são numéricos</source>
        <translation>el CNPJ alfanumérico %1 no cabe en el formato del banco, cuyos campos de documento son numéricos</translation>
    </message>
    <message>
        <source>%1, mas o documento é um CNPJ: o arquivo o gravaria como CPF</source>
        <translation>%1, pero el documento es un CNPJ: el archivo lo grabaría como CPF</translation>
    </message>
    <message>
        <source>&quot;%1&quot; tem %2 caracteres; o CPF tem 11 dígitos e o CNPJ 14 caracteres</source>
        <translation>&quot;%1&quot; tiene %2 caracteres; el CPF tiene 11 dígitos y el CNPJ 14 caracteres</translation>
    </message>
    <message>
        <source>%1: o valor deve ser maior que zero</source>
        <translation>%1: el importe debe ser mayor que cero</translation>
    </message>
    <message>
        <source>%1 não cabe nos %2 dígitos do campo</source>
        <translation>%1 no cabe en los %2 dígitos del campo</translation>
    </message>
    <message>
        <source>não informada</source>
        <translation>no informada</translation>
    </message>
    <message>
        <source>%1 é anterior à emissão, %2</source>
        <translation>%1 es anterior a la emisión, %2</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1 não cabe nos %2 dígitos do campo do total</source>
        <translation>%1 no cabe en los %2 dígitos del campo del total</translation>
    </message>
</context>
<context>
    <name>TextosConferenciaRetorno</name>
    <message>
        <source>Conta corrente %1 não encontrada na empresa %2.</source>
        <translation>Cuenta corriente %1 no encontrada en la empresa %2.</translation>
    </message>
    <message>
        <source>O número da agência da conta</source>
        <translation>El número de agencia de la cuenta</translation>
    </message>
    <message>
        <source>O número da conta corrente</source>
        <translation>El número de la cuenta corriente</translation>
    </message>
    <message>
        <source>emitente não cadastrado</source>
        <translation>librador no registrado</translation>
    </message>
    <message>
        <source>%1, %2, linha de código %3</source>
        <translation>%1, %2, línea de código %3</translation>
    </message>
    <message>
        <source>cheque encontrado (item %1): %2</source>
        <translation>cheque encontrado (ítem %1): %2</translation>
    </message>
    <message>
        <source>item da custódia %1 não encontrado</source>
        <translation>ítem de custodia %1 no encontrado</translation>
    </message>
    <message>
        <source>cheque não encontrado: %1</source>
        <translation>cheque no encontrado: %1</translation>
    </message>
    <message>
        <source>já importado (item %1) no %2: %3</source>
        <translation>ya importado (ítem %1) en el %2: %3</translation>
    </message>
    <message>
        <source>retorno anterior</source>
        <translation>retorno anterior</translation>
    </message>
    <message>
        <source>repetido neste arquivo (item %1, já na linha %2): %3</source>
        <translation>repetido en este archivo (ítem %1, ya en la línea %2): %3</translation>
    </message>
    <message>
        <source>item da custódia %1 de um lote de outra conta: %2</source>
        <translation>ítem de custodia %1 de un lote de otra cuenta: %2</translation>
    </message>
    <message>
        <source>o identificador do item não é um número: %1</source>
        <translation>el identificador del ítem no es un número: %1</translation>
    </message>
    <message>
        <source>a linha de código %1 pertence a mais de um cheque</source>
        <translation>la línea de código %1 pertenece a más de un cheque</translation>
    </message>
    <message>
        <source>%1 a importar (%2)</source>
        <translation>%1 a importar (%2)</translation>
    </message>
    <message>
        <source>%1 linha(s) de cheque: %2.</source>
        <translation>%1 línea(s) de cheque: %2.</translation>
    </message>
    <message>
        <source>O arquivo seria recusado: %1</source>
        <translation>El archivo sería rechazado: %1</translation>
    </message>
    <message>
        <source>O arquivo seria importado.</source>
        <translation>El archivo sería importado.</translation>
    </message>
    <message>
        <source>O arquivo seria recusado.</source>
        <translation>El archivo sería rechazado.</translation>
    </message>
</context>
<context>
    <name>TextosGradeCustodia</name>
    <message>
        <source>Jurídica</source>
        <translation>Jurídica</translation>
    </message>
    <message>
        <source>Física</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Librador</translation>
    </message>
    <message>
        <source>Pessoa</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Nº interno do cheque</source>
        <translation>N.º interno del cheque</translation>
    </message>
    <message>
        <source>Código do emitente</source>
        <translation>Código del librador</translation>
    </message>
</context>
<context>
    <name>TextosPlugin</name>
    <message>
        <source>Não foi possível carregar a biblioteca %1: %2</source>
        <translation>No fue posible cargar la biblioteca %1: %2</translation>
    </message>
    <message>
        <source>A biblioteca ZELTA Financeiro não está carregada.</source>
        <translation>La biblioteca ZELTA Financeiro no está cargada.</translation>
    </message>
    <message>
        <source>A biblioteca não oferece a função %1.</source>
        <translation>La biblioteca no ofrece la función %1.</translation>
    </message>
</context>
<context>
    <name>TextosReservaEnvio</name>
    <message>
        <source>um momento não registrado</source>
        <translation>un momento no registrado</translation>
    </message>
    <message>
        <source>Lote %1: outra mesa começou a enviá-lo agora mesmo. Tente de novo em instantes.</source>
        <translation>Lote %1: otro puesto empezó a enviarlo ahora mismo. Intente de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>Lote já enviado em %1 por %2.</source>
        <translation>Lote ya enviado el %1 por %2.</translation>
    </message>
    <message>
        <source>data não registrada</source>
        <translation>fecha no registrada</translation>
    </message>
    <message>
        <source>usuário não registrado</source>
        <translation>usuario no registrado</translation>
    </message>
    <message>
        <source>Lote %1 está sendo enviado por %2 em %3 desde %4.</source>
        <translation>El lote %1 lo está enviando %2 en %3 desde %4.</translation>
    </message>
    <message>
        <source>outra estação</source>
        <translation>otro puesto</translation>
    </message>
    <message>
        <source>Lote de custódia %1 não encontrado.</source>
        <translation>Lote de custodia %1 no encontrado.</translation>
    </message>
    <message>
        <source>A reserva do lote %1 passou para outra mesa durante o envio: a remessa não foi registrada. Confira o lote antes de enviá-lo de novo.</source>
        <translation>La reserva del lote %1 pasó a otro puesto durante el envío: la remesa no se registró. Verifique el lote antes de enviarlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TextosSessao</name>
    <message>
        <source>Falta a senha do usuário %1 (informe-a ou defina ZELTA_DB_PASSWORD).</source>
        <translation>Falta la contraseña del usuario %1 (indíquela o defina ZELTA_DB_PASSWORD).</translation>
    </message>
    <message>
        <source>Não foi possível entrar como %1: %2</source>
        <translation>No fue posible ingresar como %1: %2</translation>
    </message>
    <message>
        <source>O usuário %1 não tem acesso ao ZELTA Financeiro (%2).</source>
        <translation>El usuario %1 no tiene acceso a ZELTA Financeiro (%2).</translation>
    </message>
    <message>
        <source>A empresa %1 não existe nesta instalação.</source>
        <translation>La empresa %1 no existe en esta instalación.</translation>
    </message>
</context>
<context>
    <name>TextosTelaCustodia</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>zelta::host::MainWindow</name>
    <message>
        <source>ZELTA - Sistemas Corporativos</source>
        <translation>ZELTA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Encerra o ZELTA Financeiro.</source>
        <translation>Cierra ZELTA Financeiro.</translation>
    </message>
    <message>
        <source>&amp;Financeiro</source>
        <translation>&amp;Finanzas</translation>
    </message>
    <message>
        <source>&amp;Tipos de Baixa</source>
        <translation>&amp;Tipos de baja</translation>
    </message>
    <message>
        <source>Cadastro dos tipos de baixa de títulos.</source>
        <translation>Registro de los tipos de baja de títulos.</translation>
    </message>
    <message>
        <source>&amp;Remessa de Custódia de Cheques - Bradesco...</source>
        <translation>&amp;Remesa de custodia de cheques - Bradesco...</translation>
    </message>
    <message>
        <source>Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco.</source>
        <translation>Graba el archivo de remesa de un lote de cheques para custodia en Bradesco.</translation>
    </message>
    <message>
        <source>R&amp;etorno de Custódia de Cheques - Bradesco...</source>
        <translation>R&amp;etorno de custodia de cheques - Bradesco...</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno da custódia de cheques do Bradesco.</source>
        <translation>Importa el archivo de retorno de la custodia de cheques de Bradesco.</translation>
    </message>
    <message>
        <source>&amp;Sessão</source>
        <translation>&amp;Sesión</translation>
    </message>
    <message>
        <source>Trocar de &amp;empresa...</source>
        <translation>Cambiar de &amp;empresa...</translation>
    </message>
    <message>
        <source>Passa a trabalhar com outra empresa da instalação.</source>
        <translation>Pasa a trabajar con otra empresa de la instalación.</translation>
    </message>
    <message>
        <source>&amp;Religar biblioteca</source>
        <translation>&amp;Reconectar biblioteca</translation>
    </message>
    <message>
        <source>Liga a biblioteca financeira de novo à conexão desta sessão.</source>
        <translation>Conecta de nuevo la biblioteca financiera a la conexión de esta sesión.</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Banco: </source>
        <translation>Base: </translation>
    </message>
    <message>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Empresa: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Idioma: </source>
        <translation>Idioma: </translation>
    </message>
</context>
<context>
    <name>zelta::host::PainelInicial</name>
    <message>
        <source>Tipos de Baixa</source>
        <translation>Tipos de baja</translation>
    </message>
    <message>
        <source>Cadastro dos tipos de baixa de títulos.</source>
        <translation>Registro de los tipos de baja de títulos.</translation>
    </message>
    <message>
        <source>Remessa de Custódia</source>
        <translation>Remesa de custodia</translation>
    </message>
    <message>
        <source>Grava o arquivo de remessa de um lote de cheques para custódia no Bradesco.</source>
        <translation>Graba el archivo de remesa de un lote de cheques para custodia en Bradesco.</translation>
    </message>
    <message>
        <source>Retorno de Custódia</source>
        <translation>Retorno de custodia</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno da custódia de cheques do Bradesco.</source>
        <translation>Importa el archivo de retorno de la custodia de cheques de Bradesco.</translation>
    </message>
    <message>
        <source>Custódia de cheques</source>
        <translation>Custodia de cheques</translation>
    </message>
    <message>
        <source>Atuali&amp;zar</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>Lê de novo a posição da custódia</source>
        <translation>Lee de nuevo la posición de la custodia</translation>
    </message>
    <message>
        <source>Lotes abertos</source>
        <translation>Lotes abiertos</translation>
    </message>
    <message>
        <source>Lotes aguardando confirmação</source>
        <translation>Lotes en espera de confirmación</translation>
    </message>
    <message>
        <source>Cheques pendentes</source>
        <translation>Cheques pendientes</translation>
    </message>
    <message>
        <source>Valor pendente</source>
        <translation>Valor pendiente</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Enviado el</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Confirmados</source>
        <translation>Confirmados</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&amp;Cheques do lote...</source>
        <translation>&amp;Cheques del lote...</translation>
    </message>
    <message>
        <source>Mostra os cheques do lote escolhido: confirmados pelo banco ou pendentes</source>
        <translation>Muestra los cheques del lote elegido: confirmados por el banco o pendientes</translation>
    </message>
    <message>
        <source>Usuário: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Não foi possível ler a posição da custódia: %1</source>
        <translation>No fue posible leer la posición de la custodia: %1</translation>
    </message>
    <message>
        <source>posição em %1</source>
        <translation>posición al %1</translation>
    </message>
    <message>
        <source>%1  (%2 com atenção)</source>
        <translation>%1  (%2 con atención)</translation>
    </message>
    <message>
        <source>Último retorno: </source>
        <translation>Último retorno: </translation>
    </message>
    <message>
        <source>Em vermelho, os lotes enviados há mais de %1 que ainda têm cheques pendentes (sem confirmação do banco em nenhum retorno).</source>
        <translation>En rojo, los lotes enviados hace más de %1 que todavía tienen cheques pendientes (sin confirmación del banco en ningún retorno).</translation>
    </message>
    <message>
        <source>Atenção: %1 %2. %3</source>
        <translation>Atención: %1 %2. %3</translation>
    </message>
    <message>
        <source>lote pede atenção</source>
        <translation>lote requiere atención</translation>
    </message>
    <message>
        <source>lotes pedem atenção</source>
        <translation>lotes requieren atención</translation>
    </message>
    <message>
        <source>Nenhum lote de custódia foi escolhido.</source>
        <translation>No se eligió ningún lote de custodia.</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_ChequesLoteCustodia</name>
    <message>
        <source>Cheques do lote %1</source>
        <translation>Cheques del lote %1</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprime a lista dos cheques do lote</source>
        <translation>Imprime la lista de cheques del lote</translation>
    </message>
    <message>
        <source>C&amp;olunas</source>
        <translation>C&amp;olumnas</translation>
    </message>
    <message>
        <source>Escolhe as colunas dos cheques</source>
        <translation>Elige las columnas de los cheques</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Librador</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Bom para</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Retorno importado em</source>
        <translation>Retorno importado el</translation>
    </message>
    <message>
        <source>Arquivo do retorno</source>
        <translation>Archivo del retorno</translation>
    </message>
    <message>
        <source>Lote de custódia %1 não encontrado na empresa %2.</source>
        <translation>Lote de custodia %1 no encontrado en la empresa %2.</translation>
    </message>
    <message>
        <source>Lote %1 - %2 - %3</source>
        <translation>Lote %1 - %2 - %3</translation>
    </message>
    <message>
        <source> em %1, há %2</source>
        <translation> el %1, hace %2</translation>
    </message>
    <message>
        <source> (data de envio não registrada)</source>
        <translation> (fecha de envío no registrada)</translation>
    </message>
    <message>
        <source>, por </source>
        <translation>, por </translation>
    </message>
    <message>
        <source>: a remessa ainda não foi gerada.</source>
        <translation>: la remesa todavía no se generó.</translation>
    </message>
    <message>
        <source> Atenção: enviado há mais de %1 e o banco ainda não confirmou todos os cheques.</source>
        <translation> Atención: enviado hace más de %1 y el banco todavía no confirmó todos los cheques.</translation>
    </message>
    <message>
        <source>Situação: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>%1    Valor: R$ %2    Confirmados: %3</source>
        <translation>%1    Importe: R$ %2    Confirmados: %3</translation>
    </message>
    <message>
        <source>    Pendentes: %1 (R$ %2)</source>
        <translation>    Pendientes: %1 (R$ %2)</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>Página </source>
        <translation>Página </translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_ConferenciaRetorno</name>
    <message>
        <source>Conferência do retorno %1</source>
        <translation>Verificación del retorno %1</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fecha a conferência</source>
        <translation>Cierra la verificación</translation>
    </message>
    <message>
        <source> Nada foi gravado.</source>
        <translation> No se grabó nada.</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_Empresa</name>
    <message>
        <source>Trocar de empresa</source>
        <translation>Cambiar de empresa</translation>
    </message>
    <message>
        <source>&amp;Empresa:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_Login</name>
    <message>
        <source>ZELTA Financeiro - Entrada</source>
        <translation>ZELTA Financeiro - Ingreso</translation>
    </message>
    <message>
        <source>Instalação:</source>
        <translation>Instalación:</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Senha:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>&amp;Empresa:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>E&amp;ntrar</source>
        <translation>I&amp;ngresar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>(a da configuração da instalação)</source>
        <translation>(la de la configuración de la instalación)</translation>
    </message>
    <message>
        <source>Informe o usuário.</source>
        <translation>Indique el usuario.</translation>
    </message>
    <message>
        <source>Escolha a empresa.</source>
        <translation>Elija la empresa.</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_NovaInstalacao</name>
    <message>
        <source>ZELTA Financeiro - Nova instalação</source>
        <translation>ZELTA Financeiro - Nueva instalación</translation>
    </message>
    <message>
        <source>Não há instalação do ZELTA Financeiro em
%1.

Deseja criá-la agora?</source>
        <translation>No hay instalación de ZELTA Financeiro en
%1.

¿Desea crearla ahora?</translation>
    </message>
    <message>
        <source>Com &amp;dados de demonstração (duas empresas, contas, cheques e um lote de custódia)</source>
        <translation>Con &amp;datos de demostración (dos empresas, cuentas, cheques y un lote de custodia)</translation>
    </message>
    <message>
        <source>&amp;Vazia</source>
        <translation>&amp;Vacía</translation>
    </message>
    <message>
        <source>C&amp;riar</source>
        <translation>C&amp;rear</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_ProblemasRemessa</name>
    <message>
        <source>Conferência do lote %1</source>
        <translation>Verificación del lote %1</translation>
    </message>
    <message>
        <source>&amp;Gerar assim mesmo</source>
        <translation>&amp;Generar de todos modos</translation>
    </message>
    <message>
        <source>Grava a remessa com os cheques como estão</source>
        <translation>Graba la remesa con los cheques como están</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Não grava a remessa</source>
        <translation>No graba la remesa</translation>
    </message>
    <message>
        <source>Fecha a lista</source>
        <translation>Cierra la lista</translation>
    </message>
    <message>
        <source>1 problema no lote %1.</source>
        <translation>1 problema en el lote %1.</translation>
    </message>
    <message>
        <source>%1 problemas no lote %2.</source>
        <translation>%1 problemas en el lote %2.</translation>
    </message>
    <message>
        <source> O banco pode recusar estes cheques ou lê-los de outra forma.</source>
        <translation> El banco puede rechazar estos cheques o leerlos de otra forma.</translation>
    </message>
    <message>
        <source> Gerar a remessa assim mesmo?</source>
        <translation> ¿Generar la remesa de todos modos?</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_RemessaCustodiaCheque</name>
    <message>
        <source>Remessa de Custódia de Cheques - Bradesco</source>
        <translation>Remesa de custodia de cheques - Bradesco</translation>
    </message>
    <message>
        <source>Nenhum lote de custódia foi escolhido.</source>
        <translation>No se eligió ningún lote de custodia.</translation>
    </message>
    <message>
        <source>A data de envio não é válida.</source>
        <translation>La fecha de envío no es válida.</translation>
    </message>
    <message>
        <source>&amp;Gerar Remessa</source>
        <translation>&amp;Generar remesa</translation>
    </message>
    <message>
        <source>Confere o lote e grava o arquivo de remessa</source>
        <translation>Verifica el lote y graba el archivo de remesa</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Lista os cheques que o banco recusaria, sem gravar nada</source>
        <translation>Lista los cheques que el banco rechazaría, sin grabar nada</translation>
    </message>
    <message>
        <source>C&amp;olunas</source>
        <translation>C&amp;olumnas</translation>
    </message>
    <message>
        <source>Escolhe as colunas dos cheques</source>
        <translation>Elige las columnas de los cheques</translation>
    </message>
    <message>
        <source>Lotes de custódia</source>
        <translation>Lotes de custodia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Criado em</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Enviado el</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Cheques</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Nome da conta</source>
        <translation>Nombre de la cuenta</translation>
    </message>
    <message>
        <source>Cheques do lote</source>
        <translation>Cheques del lote</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Arquivo de remessa:</source>
        <translation>Archivo de remesa:</translation>
    </message>
    <message>
        <source>Cheques do lote %1</source>
        <translation>Cheques del lote %1</translation>
    </message>
    <message>
        <source>%1 %2    Total: R$ %3</source>
        <translation>%1 %2    Total: R$ %3</translation>
    </message>
    <message>
        <source>cheque</source>
        <translation>cheque</translation>
    </message>
    <message>
        <source>cheques</source>
        <translation>cheques</translation>
    </message>
    <message>
        <source> Gerar novamente?</source>
        <translation> ¿Generar nuevamente?</translation>
    </message>
    <message>
        <source>Arquivo de remessa gravado em %1.</source>
        <translation>Archivo de remesa grabado en %1.</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado no lote %1.</source>
        <translation>No se encontró ningún problema en el lote %1.</translation>
    </message>
    <message>
        <source>Arquivo de remessa</source>
        <translation>Archivo de remesa</translation>
    </message>
    <message>
        <source>Remessa (*.REM *.rem *.txt);;Todos (*)</source>
        <translation>Remesa (*.REM *.rem *.txt);;Todos (*)</translation>
    </message>
    <message>
        <source>O usuário %1 não pode enviar lotes: seus direitos não permitem alterações.</source>
        <translation>El usuario %1 no puede enviar lotes: sus permisos no permiten modificaciones.</translation>
    </message>
</context>
<context>
    <name>zelta::host::TF_RetornoCustodiaChequeDetalhe</name>
    <message>
        <source>Retorno de Custódia de Cheques - Bradesco</source>
        <translation>Retorno de custodia de cheques - Bradesco</translation>
    </message>
    <message>
        <source>Informe o arquivo de retorno.</source>
        <translation>Indique el archivo de retorno.</translation>
    </message>
    <message>
        <source>Conta corrente %1 não encontrada na empresa %2.</source>
        <translation>Cuenta corriente %1 no encontrada en la empresa %2.</translation>
    </message>
    <message>
        <source>Nenhum retorno foi iniciado.</source>
        <translation>No se inició ningún retorno.</translation>
    </message>
    <message>
        <source>&amp;Conferir</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <source>Confere o arquivo de retorno linha a linha, sem gravar nada</source>
        <translation>Verifica el archivo de retorno línea por línea, sin grabar nada</translation>
    </message>
    <message>
        <source>&amp;Processar Arquivo</source>
        <translation>&amp;Procesar archivo</translation>
    </message>
    <message>
        <source>Importa o arquivo de retorno do banco</source>
        <translation>Importa el archivo de retorno del banco</translation>
    </message>
    <message>
        <source>C&amp;olunas</source>
        <translation>C&amp;olumnas</translation>
    </message>
    <message>
        <source>Escolhe as colunas dos cheques</source>
        <translation>Elige las columnas de los cheques</translation>
    </message>
    <message>
        <source>Conta corrente:</source>
        <translation>Cuenta corriente:</translation>
    </message>
    <message>
        <source>Arquivo de retorno:</source>
        <translation>Archivo de retorno:</translation>
    </message>
    <message>
        <source>Escolha a conta corrente e o arquivo de retorno do banco. &quot;Conferir&quot; mostra o que a importação faria, sem gravar nada; &quot;Processar Arquivo&quot; importa. Os cheques do retorno aparecem aqui.</source>
        <translation>Elija la cuenta corriente y el archivo de retorno del banco. &quot;Verificar&quot; muestra lo que haría la importación, sin grabar nada; &quot;Procesar archivo&quot; importa. Los cheques del retorno aparecen aquí.</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Item do retorno</source>
        <translation>Ítem del retorno</translation>
    </message>
    <message>
        <source>%1 - Ag. %2 - C/C %3</source>
        <translation>%1 - Ag. %2 - Cta. %3</translation>
    </message>
    <message>
        <source>Retorno %1 não encontrado.</source>
        <translation>Retorno %1 no encontrado.</translation>
    </message>
    <message>
        <source>Retorno %1 - arquivo %2 - importado em %3 por %4</source>
        <translation>Retorno %1 - archivo %2 - importado el %3 por %4</translation>
    </message>
    <message>
        <source>%1 %2    Total: R$ %3</source>
        <translation>%1 %2    Total: R$ %3</translation>
    </message>
    <message>
        <source>cheque</source>
        <translation>cheque</translation>
    </message>
    <message>
        <source>cheques</source>
        <translation>cheques</translation>
    </message>
    <message>
        <source>Escolha a conta corrente.</source>
        <translation>Elija la cuenta corriente.</translation>
    </message>
    <message>
        <source>Conferência de %1: %2 Nada foi gravado.</source>
        <translation>Verificación de %1: %2 No se grabó nada.</translation>
    </message>
    <message>
        <source>A importação de %1 não foi feita: %2. Nada foi gravado.</source>
        <translation>La importación de %1 no se hizo: %2. No se grabó nada.</translation>
    </message>
    <message>
        <source> Continua em vista o retorno importado antes.</source>
        <translation> Sigue a la vista el retorno importado antes.</translation>
    </message>
    <message>
        <source>o arquivo foi recusado (o motivo está na mensagem mostrada)</source>
        <translation>el archivo fue rechazado (el motivo está en el mensaje mostrado)</translation>
    </message>
    <message>
        <source>Retorno %1 importado: %2 cheque(s).</source>
        <translation>Retorno %1 importado: %2 cheque(s).</translation>
    </message>
    <message>
        <source>Arquivo de retorno</source>
        <translation>Archivo de retorno</translation>
    </message>
    <message>
        <source>Retorno (*.RET *.ret *.txt);;Todos (*)</source>
        <translation>Retorno (*.RET *.ret *.txt);;Todos (*)</translation>
    </message>
</context>
</TS>
